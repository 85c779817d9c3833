#include "Tavo/tms/orders/OrderFeeCells.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/CaptionedItem.h"

#include <algorithm>
#include <string>

OrderFeeCells MeasureOrderFeeCells(CMyDialog& dialog)
{
    const int dialogWidth = RequestedWidthOr(dialog, 800);
    const int half = (dialogWidth - 44) / 2;
    OrderFeeCells cells;
    cells.captionWidth = dialog.FitLabelWidth(80);
    cells.valueWidth = half - cells.captionWidth;
    cells.feeWidth = (2 * half) / 4 - cells.captionWidth;
    return cells;
}

CControlItem* PlaceOrderFeeCell(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                                const char* name, const char* kind, int x, int y, int width,
                                const OrderFeeCells& cells)
{
    auto* item = new CControlItem;
    item->name = name;
    (void)dialog.ApplyColumnDef(item, table, kind, x, y, cells.captionWidth, width, OrderFeeCells::kRowHeight,
                                true);
    return AddedOrDropped(form, item);
}

void PlaceOrderFeeRows(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                       std::span<const char* const[4]> rows, int y, const char* total,
                       const OrderFeeCells& cells)
{
    for (const auto& row : rows) {
        int x = OrderFeeCells::kLeft;
        for (const char* name : row) {
            if (CControlItem* fee =
                    PlaceOrderFeeCell(dialog, form, table, name, "edit", x, y, cells.feeWidth, cells)) {
                fee->namealign = kAlignRight;
                if (std::string(name) == total)
                    fee->fmt |= kFmtReadOnly;
            }
            x += cells.captionWidth + cells.feeWidth;
        }
        y += OrderFeeCells::kRowHeight;
    }
}

bool IsPartOfTotal(const CControlItem* total, const CString& name)
{
    if (total == nullptr)
        return false;
    const auto& parts = total->GetChildren();
    return std::any_of(parts.begin(), parts.end(),
                       [&](const CControlItem* part) { return part->name == name; });
}

void UseOrderMoneyFormLook(CControlItem& form, int valueFontSize)
{
    form.name_font_name = "微软雅黑";
    form.value_font_name = "微软雅黑";
    form.name_font_size = 9;
    form.value_font_size = valueFontSize;
    form.value_font_weight = 800;
    form.namealign = kAlignCenter;
    form.valuealign = kAlignCenter;
}
