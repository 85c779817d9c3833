#include "Tavo/admin/departments/InfoFormCells.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <string_view>

namespace
{

constexpr int kInfoCellGap = 10;

} // namespace

void PlaceInfoFormRows(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                       const InfoFormGrid& grid, const InfoFormRow* rows, std::size_t count)
{
    const int cellWidth = (grid.width - 2 * grid.left - 2 * kInfoCellGap) / 3;
    for (std::size_t r = 0; r < count; ++r) {
        const int y = grid.top + static_cast<int>(r) * grid.rowHeight;
        int x = grid.left;
        for (const InfoFormCell& cell : rows[r].cells) {
            if (cell.name == nullptr)
                break;
            CControlItem* item = form.FindItemSz(cell.name);
            const bool made = item == nullptr;
            if (made) {
                item = new CControlItem;
                item->name = cell.name;
                if (!form.AddChild(item)) {
                    delete item;
                    continue;
                }
            }
            const int valueWidth = cell.span * cellWidth + (cell.span - 1) * kInfoCellGap - grid.captionWidth;
            const bool check = std::string_view(cell.kind) == "checkbox";
            // Check boxes stand in from the caption column, their caption without a colon.
            (void)dialog.ApplyColumnDef(item, table, cell.kind, check ? x + grid.captionWidth : x, y,
                                        check ? valueWidth : grid.captionWidth, check ? 0 : valueWidth,
                                        grid.rowHeight, !check);
            // The column's flags come back with every layout; the form's own go on top.
            if (cell.required)
                item->value_color = kPaletteRequiredCaption;
            if (cell.readOnly)
                item->fmt |= kFmtReadOnly;
            if (std::string_view(cell.kind) == "combo" && cell.storesCode)
                item->fmt |= kFmtCoded;
            if (made && cell.defaultValue != nullptr) {
                item->default_value = cell.defaultValue;
                item->value = cell.defaultValue;
            }
            x += cell.span * (cellWidth + kInfoCellGap);
        }
    }
}
