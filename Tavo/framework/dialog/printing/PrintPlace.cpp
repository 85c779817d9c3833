#include "Tavo/framework/dialog/printing/PrintPlace.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

void PrintPlace::Element(CControlItem* element, CControlItem* data) const
{
    dialog.PrintTemplateElement(dc, originX, originY, sx, sy, layout, element, data, overlay, output);
}

void PrintBottomBar(const PrintPlace& place, CControlItem* bar)
{
    if (bar->GetChildren().empty()) {
        place.Element(bar, place.dataRoot);
        return;
    }
    CControlItem* barData = place.dataRoot != nullptr ? place.dataRoot->FindItemSz(bar->name) : nullptr;
    if (barData == nullptr)
        barData = place.dataRoot;
    for (CControlItem* child : bar->GetChildren())
        place.Element(child, barData);
}

void MoveBarTo(CControlItem& bar, int top)
{
    if (bar.GetChildren().empty()) {
        bar.name_rc.OffsetRect(0, top - bar.name_rc.top);
        bar.value_rc.OffsetRect(0, top - bar.value_rc.top);
        return;
    }
    const int shift = top - bar.value_rc.top;
    for (CControlItem* child : bar.GetChildren()) {
        child->name_rc.OffsetRect(0, shift);
        child->value_rc.OffsetRect(0, shift);
    }
}
