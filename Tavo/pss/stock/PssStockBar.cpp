/*
 * Lays out the query bar, the list and the caption row check box of the stock pages.
 * LayoutPssStockPage runs the whole sequence, while pages with other row heights call
 * PlacePssStockFields and PlacePssStockList themselves. A running x passes by reference through
 * the fields, so each one starts where the previous one ended. Layout may run repeatedly: items
 * are looked up by name first, and one that exists is moved without being filled again.
 */
#include "Tavo/pss/stock/PssStockBar.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{

// With a single warehouse it returns before x is touched, so the next field closes up and leaves
// no gap.
void PlacePssStockWarehouse(CMyDialog& page, CControlItem& bar, int& x, int y, int captionWidth,
                            int valueWidth)
{
    if (DialogEnvironment().GetMultiWarehouse() != "multi")
        return;
    // Has to be read before PlacePssBarItem, which adds the item under this name; afterwards it
    // would be found every time.
    const bool made = bar.FindItemSz("warehouse_id") == nullptr;
    CControlItem* combo =
        PlacePssBarItem(page, bar, "warehouse_id", "仓库:", "combo", 16, x, y, captionWidth, valueWidth);
    // On a later layout the combo already holds its entries, and going on would add every
    // warehouse a second time.
    if (combo == nullptr || !made)
        return;
    combo->table_code_item_name = "id";
    combo->table_descr_item_name = "name";
    // Picked from the list and sent by id; the blank entry first sends no warehouse.
    combo->fmt |= kFmtReadOnly | kFmtCoded | kFmtComboEmptyEntry;
    if (const CAPPParamItem* warehouses = DialogEnvironment().GetWarehouseList()) {
        for (const auto& warehouse : warehouses->children) {
            const std::string id = warehouse->GetChildValue("id");
            // The names come from the service in UTF-8; the combo shows GBK.
            CString name = warehouse->GetChildValue("name").c_str();
            Utf8ToGbk(name);
            (void)combo->AddItem(id.c_str(), name, id.c_str(), nullptr, nullptr, 0);
        }
    }
    // Comes after the loop, so that a window that already exists is filled with the complete set
    // of entries.
    if (combo->window != nullptr)
        item_windows::FillComboFromLookup(*combo);
}

} // namespace

void PlacePssStockFields(CMyDialog& page, CControlItem& bar, std::span<const QueryFieldDef> fields, int& x,
                         int y, const PssBarUnits& units)
{
    for (const QueryFieldDef& field : fields) {
        // Wrapping the name in a string_view compares the text; a bare == would compare two
        // pointers.
        if (std::string_view(field.name) == "warehouse_id") {
            PlacePssStockWarehouse(page, bar, x, y, QueryFieldCaptionWidth(field, units.caption),
                                   QueryFieldValueWidth(field, units.value, units.caption));
            continue;
        }
        // The box 8 px lower than the row, centred in it, as PlacePssBarItem places it.
        PlaceQueryFields(page, bar, {&field, 1}, x, units.caption, units.value, y + 4, kPssBarHeight - 8);
    }
    // One call after the loop serves the whole bar, once all its items have their places.
    MakePssBarWindows(page, bar);
}

CControlItem* PlacePssStockList(CRZMainClientSubDlg& page, const ListPageDef& def, int y, bool imports)
{
    // The def's ticks and ownColumns are added to its own flags. kPssOutLines sets ownColumns but
    // not ticks, so it gets its listFlags plus kFmtOwnColumns.
    const UINT flags =
        def.listFlags | (def.ticks ? kFmtListCheckBoxes : 0u) | (def.ownColumns ? kFmtOwnColumns : 0u);
    CControlItem* list =
        PlaceQueryList(page, def.mainList, def.caption, def.uiTable, flags, kPssStockLeft, y);
    // The buttons below are attached to the list, so nothing more can be placed; callers get null.
    if (list == nullptr)
        return nullptr;
    // The colour goes into the item and also straight to the grid control when there is one.
    if (def.paletteGridLines) {
        list->grid_color = kPaletteGridLine;
        if (CMyListCtrl* grid = page.GetMainListControl())
            grid->SetGridColor(kPaletteGridLine);
    }
    page.AddLayoutButtons(list, true);
    // Both the 3 or 1 and the import command depend on imports and have to change together.
    page.AddExcelButtons(list, imports ? 3 : 1, y, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                         imports ? kCmdImportWorkbook : 0, page.GetSafeHwnd() != nullptr);
    return list;
}

CControlItem* LayoutPssStockPage(CRZMainClientSubDlg& page, const ListPageDef& def, bool imports)
{
    const PssBarUnits units = MeasurePssBar(page, 80);
    CControlItem* bar = ListQueryBar(page);
    int x = kPssStockLeft;
    // A def without a date caption leaves x at kPssStockLeft, and the first field starts at the
    // left margin.
    if (def.dateCaption != nullptr)
        x += page.AddDateRange(bar, def.dateCaption, units.caption, units.value, x, kPssStockBarTop,
                               kPssBarHeight, false);
    PlacePssStockFields(page, *bar, def.queryFields, x, kPssStockBarTop, units);
    page.AddQueryButtons(x + 8, kPssStockBarTop, kPssBarHeight);
    return PlacePssStockList(page, def, kPssStockListTop, imports);
}

void PlacePssStockCheck(CMyDialog& page, const char* name, const char* caption, int x, int width,
                        const char* firstValue)
{
    // The height is measured from a small button with a fixed caption, so the box lines up with
    // the buttons whatever its own caption; w is not used further.
    int w = 60;
    int h = 22;
    (void)page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    h = std::max(h, 24);
    const int y = kPssStockCaptionTop + (kPssCaptionRow - h) / 2;
    // Read before AddCheckBox creates the item. Only a new box gets firstValue, so a tick the user
    // changed survives the next layout.
    const bool made = page.FindItem(name) == nullptr;
    CControlItem* box = page.AddCheckBox(name, caption, x, y, width, h);
    if (box == nullptr)
        return;
    box->name_rc.SetRect(x, y, x + width, y + h);
    box->value_rc = box->name_rc;
    if (made) {
        box->value = firstValue;
        box->default_value = firstValue;
    }
    // A new box gets its window here only if the page already has one; an existing window is moved
    // instead.
    if (box->window == nullptr && page.GetSafeHwnd() != nullptr)
        ControlItemContext().CreateControls(*box, page, 0);
    else if (box->window != nullptr && box->window->GetSafeHwnd() != nullptr)
        box->window->MoveWindow(x, y, width, h, TRUE);
}
