#include "Tavo/framework/items/ItemEntries.h"

#include "Tavo/schema/registry/ControlItem.h"

namespace item_entries
{

namespace
{

// Replies are handled on the UI thread only; a handler may drain another dialog's replies.
int g_replyDepth = 0;

} // namespace

ReplyFillScope::ReplyFillScope()
{
    ++g_replyDepth;
}

ReplyFillScope::~ReplyFillScope()
{
    --g_replyDepth;
}

bool FillingFromReply()
{
    return g_replyDepth > 0;
}

void NoteChange(CControlItem& item)
{
    if (item.window != nullptr && item.type != "list" && item.GetValue() != item.page_shown)
        item.entered = true;
}

bool KeepsEntry(const CControlItem& item)
{
    return item.entered && FillingFromReply();
}

void NoteShown(CControlItem& item)
{
    item.entered = false;
    item.page_shown = item.GetValue();
}

void Forget(CControlItem& item)
{
    item.entered = false;
    for (CControlItem* child : item.GetChildren())
        Forget(*child);
}

} // namespace item_entries
