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

void PlacePssStockWarehouse(CMyDialog& page, CControlItem& bar, int& x, int y, int captionWidth,
                            int valueWidth)
{
    if (DialogEnvironment().GetMultiWarehouse() != "multi")
        return;
    const bool made = bar.FindItemSz("warehouse_id") == nullptr;
    CControlItem* combo =
        PlacePssBarItem(page, bar, "warehouse_id", "仓库:", "combo", 16, x, y, captionWidth, valueWidth);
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
    if (combo->window != nullptr)
        item_windows::FillComboFromLookup(*combo);
}

// A choice of fixed entries (code, text pairs ending in a null), the first chosen, no typing; it
// sends the chosen code.
void PlacePssStockChoice(CMyDialog& page, CControlItem& bar, const QueryFieldDef& field, int& x, int y,
                         int captionWidth, int valueWidth)
{
    if (bar.FindItemSz(field.name) == nullptr) {
        CControlItem* combo = bar.AddItem(field.name, field.caption, "", "string", "combo", 8);
        if (combo == nullptr)
            return;
        combo->namealign = kAlignRight;
        // Chosen by code, no blank entry before the first.
        combo->fmt = (combo->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
        for (const char* const* option = field.options; option[0] != nullptr && option[1] != nullptr;
             option += 2)
            (void)combo->AddItem(option[0], option[1], option[0], nullptr, nullptr, 0);
        if (field.options[0] != nullptr) {
            combo->default_value = field.options[0];
            combo->value = field.options[0];
        }
    }
    (void)PlacePssBarItem(page, bar, field.name, field.caption, "combo", 8, x, y, captionWidth, valueWidth);
}

} // namespace

void SetPssStockMargins(CMyDialog& page, int top, int bottom)
{
    page.m_buttonMargin[0] = kPssStockLeft;
    page.m_buttonMargin[1] = top;
    page.m_buttonMargin[3] = bottom;
}

void PlacePssStockFields(CMyDialog& page, CControlItem& bar, std::span<const QueryFieldDef> fields, int& x,
                         int y, const PssBarUnits& units)
{
    for (const QueryFieldDef& field : fields) {
        const int captionWidth = QueryFieldCaptionWidth(field, units.caption);
        const int valueWidth = QueryFieldValueWidth(field, units.value, units.caption);
        if (std::string_view(field.name) == "warehouse_id") {
            PlacePssStockWarehouse(page, bar, x, y, captionWidth, valueWidth);
            continue;
        }
        if (field.options != nullptr) {
            PlacePssStockChoice(page, bar, field, x, y, captionWidth, valueWidth);
            continue;
        }
        const bool made = bar.FindItemSz(field.name) == nullptr;
        CControlItem* item = PlacePssBarItem(page, bar, field.name, field.caption, field.kind, field.length,
                                             x, y, captionWidth, valueWidth);
        if (item == nullptr || !made)
            continue;
        if (field.lookup != nullptr)
            item->table_name = field.lookup;
        if (field.lookupKey != nullptr)
            item->table_code_item_name = field.lookupKey;
        if (field.lookupShown != nullptr)
            item->table_descr_item_name = field.lookupShown;
        if (field.emptyEntry)
            (void)item->AddItem("", "", "", "", "", 0);
        if (field.dbType != nullptr)
            item->db_type = field.dbType;
    }
    MakePssBarWindows(page, bar);
}

CControlItem* PlacePssStockList(CRZMainClientSubDlg& page, const ListPageDef& def, int y, bool imports)
{
    const UINT flags =
        def.listFlags | (def.ticks ? kFmtListCheckBoxes : 0u) | (def.ownColumns ? kFmtOwnColumns : 0u);
    CControlItem* list = PlacePssList(page, def.mainList, def.caption, def.uiTable, kPssStockLeft, y, flags);
    if (list == nullptr)
        return nullptr;
    if (def.paletteGridLines) {
        list->grid_color = kPaletteGridLine;
        if (CMyListCtrl* grid = page.GetMainListControl())
            grid->SetGridColor(kPaletteGridLine);
    }
    page.AddLayoutButtons(list, true);
    page.AddExcelButtons(list, imports ? 3 : 1, y, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                         imports ? kCmdImportWorkbook : 0, page.GetSafeHwnd() != nullptr);
    return list;
}

CControlItem* LayoutPssStockPage(CRZMainClientSubDlg& page, const ListPageDef& def, bool imports)
{
    const PssBarUnits units = MeasurePssBar(page, 80);
    CControlItem* bar = ListQueryBar(page);
    int x = kPssStockLeft;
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
    int w = 60;
    int h = 22;
    (void)page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    h = std::max(h, 24);
    const int y = kPssStockCaptionTop + (kPssCaptionRow - h) / 2;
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
    if (box->window == nullptr && page.GetSafeHwnd() != nullptr)
        ControlItemContext().CreateControls(*box, page, 0);
    else if (box->window != nullptr && box->window->GetSafeHwnd() != nullptr)
        box->window->MoveWindow(x, y, width, h, TRUE);
}
