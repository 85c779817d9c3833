#include "Tavo/controls/LateFill.h"

namespace late_fill
{

namespace
{

// Replies are handled on the UI thread only; a handler may hand out another dialog's replies.
int g_depth = 0;

} // namespace

Scope::Scope()
{
    ++g_depth;
}

Scope::~Scope()
{
    --g_depth;
}

bool Now()
{
    return g_depth > 0;
}

} // namespace late_fill
