// Limits of print templates (see the header).

#include "Tavo/framework/print/PrintTemplateLimits.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "src/system/Log.h"

#include <algorithm>
#include <vector>

namespace
{

int ClampValue(LONG& v, int low, int high)
{
    const LONG clamped = std::clamp<LONG>(v, low, high);
    const int changed = clamped != v ? 1 : 0;
    v = clamped;
    return changed;
}

int ClampRect(CRect& r)
{
    int changed = 0;
    for (LONG* v : {&r.left, &r.top, &r.right, &r.bottom})
        changed += ClampValue(*v, -kMaxTemplateSide, kMaxTemplateSide);
    return changed;
}

int ClampFont(int& size)
{
    if (size >= 0 && size <= kMaxTemplateFontSize)
        return 0;
    size = 0; // the layout's or the default size then
    return 1;
}

int ClampItem(CControlItem* item, int& budget)
{
    int changed = ClampRect(item->name_rc) + ClampRect(item->value_rc);
    changed += ClampFont(item->name_font_size) + ClampFont(item->value_font_size);
    if (item->row_height < 0 || item->row_height > kMaxTemplateSide) {
        item->row_height = 0;
        ++changed;
    }
    std::vector<CControlItem*> dropped;
    for (CControlItem* child : item->GetChildren()) {
        if (budget <= 0) {
            dropped.push_back(child);
            continue;
        }
        --budget;
        changed += ClampItem(child, budget);
    }
    for (CControlItem* child : dropped) {
        item->RemoveChild(child);
        delete child;
        ++changed;
    }
    return changed;
}

int ClampScreenItem(CControlItem& item, int maxSide)
{
    int changed = 0;
    for (CRect* r : {&item.name_rc, &item.value_rc}) {
        for (LONG* v : {&r->left, &r->top, &r->right, &r->bottom})
            changed += ClampValue(*v, 0, maxSide);
    }
    for (CControlItem* child : item.GetChildren())
        changed += ClampScreenItem(*child, maxSide);
    return changed;
}

} // namespace

int ClampPrintTemplate(CControlItem* root)
{
    if (root == nullptr)
        return 0;
    int budget = kMaxTemplateElements;
    const int changed = ClampItem(root, budget);
    if (changed > 0)
        theLog.Write(kLogError, "%s,%d\ntemplate %s clamped in %d places", "MyDialog", __LINE__,
                     root->name.GetString(), changed);
    return changed;
}

int ClampScreenForm(CControlItem* root, int maxSide)
{
    return root != nullptr ? ClampScreenItem(*root, maxSide) : 0;
}
