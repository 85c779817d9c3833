#include "Tavo/controls/LateFill.h"

#include "platform/controls/Edit.h"

#include <utility>
#include <vector>

namespace late_fill
{

namespace
{

// Replies are handled on the UI thread only; a handler may hand out another dialog's replies.
int g_depth = 0;

struct Pending {
    const void* owner;
    std::function<void()> settle;
};

std::vector<Pending>& PendingSettles()
{
    static std::vector<Pending> pending;
    return pending;
}

// Every edit of the program, a form's own or an item's, a combo's or a grid editor's, learns
// here that a text set while replies are handed out is a fill.
class CLateFillSense final : public platform::CEditFillSense
{
  public:
    CLateFillSense() { platform::InstallEditFillSense(this); }
    [[nodiscard]] bool TextSetNowIsFill() const override { return g_depth > 0; }
};

const CLateFillSense g_editsKnowFills;

} // namespace

Scope::Scope()
{
    ++g_depth;
}

Scope::~Scope()
{
    if (--g_depth > 0)
        return;
    // One at a time from the list itself: a settle that closes another owner's window takes that
    // owner's settle out before it runs.
    while (!PendingSettles().empty()) {
        Pending item = std::move(PendingSettles().front());
        PendingSettles().erase(PendingSettles().begin());
        item.settle();
    }
}

bool Now()
{
    return g_depth > 0;
}

void AfterFill(const void* owner, std::function<void()> settle)
{
    if (g_depth == 0) {
        settle();
        return;
    }
    Forget(owner);
    PendingSettles().push_back({owner, std::move(settle)});
}

void Forget(const void* owner)
{
    std::erase_if(PendingSettles(), [owner](const Pending& item) { return item.owner == owner; });
}

} // namespace late_fill
