/*
 * Lays out an expense list page from a shape: the query bar from left to right, then the list with
 * its caption row and buttons. Items are looked up by name before they are made, so the layout can
 * run again on the same page and just move what is there. An x position is handed from one bar
 * field to the next, which keeps the row closed up when a field is missing.
 */
#include "Tavo/fleet/expenses/FleetExpenseListLayout.h"

#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace
{

constexpr int kExpenseLeft = 10;
constexpr int kExpenseBarTop = 8;
constexpr int kExpenseBarHeight = 32;
// The list starts 20 px below the bar, under its caption row.
constexpr int kExpenseListTop = kExpenseBarTop + kExpenseBarHeight + 20 + kFleetListCaptionHeight;
// Row ticks, the ticks in the sequence cells, and the totals band.
constexpr unsigned kExpenseListFlags = kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric;

// The fee item combo of the expense pages: its own caption, kind, length and lookup.
void MakeFeeTypeCombo(CControlItem* item)
{
    item->db_type = "string";
    item->displayname = "费用类型:";
    item->length = 16;
    item->table_code_item_name = "fee_type";
    item->table_descr_item_name = "fee_name";
}

// The expense kind filter: every expense, operating fees or management fees.
void FillManageFeeFilter(CControlItem* item)
{
    item->db_type = "string";
    // Emptied first, so a repeated fill does not double the entries.
    item->RemoveAllChildren();
    (void)item->AddItem("-1", "全部", "-1", nullptr, nullptr, 0);
    (void)item->AddItem("0", "运营费", "0", nullptr, nullptr, 0);
    (void)item->AddItem("1", "管理费", "1", nullptr, nullptr, 0);
    // Matches the code of 全部, so the filter starts without narrowing the list.
    item->value = "-1";
}

// Takes the field from the bar or makes it, applies the UI table's column settings, then lays the
// field's own settings over them. Returns the x for the next field.
int ExpensePlaceField(CRZMainClientSubDlg& page, CControlItem* bar, const UITableDef* fields, const FleetExpenseField& field,
               int x, int captionWidth, int valueWidth)
{
    CControlItem* item = bar->FindItemSz(field.name);
    const bool made = item == nullptr;
    if (made) {
        item = new CControlItem;
        item->name = field.name;
    }
    const int next = page.ApplyColumnDef(item, fields, field.kind, x, kExpenseBarTop, captionWidth, valueWidth, kExpenseBarHeight,
                                         true);
    const std::string_view name = field.name;
    if (name == "fee_type")
        MakeFeeTypeCombo(item);
    else if (name == "is_manage_fee") {
        // Entries chosen by their codes, with no blank entry before them.
        item->db_type = "string";
        item->table_name.Empty();
        item->fmt = (item->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
    }
    // Comes after MakeFeeTypeCombo, so a lookup named by the field wins over the fee_type and
    // fee_name set there.
    if (field.lookupKey != nullptr)
        item->table_code_item_name = field.lookupKey;
    if (field.lookupShown != nullptr)
        item->table_descr_item_name = field.lookupShown;
    // A field left without a caption shows its name, as "claimant:" for claimant.
    if (item->displayname.IsEmpty())
        item->displayname = CString(field.name) + ":";
    // The bar owns the item once AddChild accepts it. A refused item is deleted here, and the
    // unchanged x gives its place to the next field.
    if (made && !bar->AddChild(item)) {
        delete item;
        return x;
    }
    return next;
}

} // namespace

int LayoutFleetExpenseList(CRZMainClientSubDlg& page, const FleetExpenseListShape& shape)
{
    const int w = page.FitLabelWidth(80);
    const int d = page.FitDateWidth(100);
    const UITableDef* fields = theTableContainer.FindUITable(shape.barUITable);

    CControlItem* bar = ListQueryBar(page);
    // Read before the bar gets its fields: a missing start date marks the first layout, the one
    // pass that styles the bar and fills the kind filter.
    const bool firstPass = bar->FindItemSz("rz_start_date") == nullptr;
    if (shape.manageFeesOnly && bar->FindItemSz("is_manage_fee") == nullptr) {
        // No control: the value rides along with every query the bar makes.
        CControlItem* kind = bar->AddItem("is_manage_fee", "", "1", "bool", "", 0);
        if (kind != nullptr)
            kind->value = "1";
    }
    // AddDateRange's result is added to the left edge as a width, while ExpensePlaceField takes
    // and returns positions.
    int x = kExpenseLeft + page.AddDateRange(bar, "报销日期从:", w, d, kExpenseLeft, kExpenseBarTop, kExpenseBarHeight, false);
    for (std::size_t n = 0; n < shape.fieldCount; ++n)
        x = ExpensePlaceField(page, bar, fields, shape.fields[n], x, w - 20, d);
    if (firstPass)
        page.StyleFormItems(bar);
    page.MakeItemWindow(bar);
    // The kind filter takes its entries once its window exists, as the closing filters do.
    if (CControlItem* kind = bar->FindItemSz("is_manage_fee"); firstPass && kind != nullptr && !shape.manageFeesOnly) {
        // Skipped for manageFeesOnly, where the same name belongs to the hidden item: filling it
        // would turn its "1" into "-1".
        FillManageFeeFilter(kind);
        item_windows::FillComboFromLookup(*kind);
    }
    // Without a department combo, x stays behind the last field and the query buttons move up to
    // it.
    if (CControlItem* department = page.AddDepartmentCombo(x, kExpenseBarTop, w - 20, d, kExpenseBarHeight, FALSE, FALSE))
        x = department->value_rc.right;
    page.AddQueryButtons(x + 8, kExpenseBarTop, kExpenseBarHeight);

    CControlItem* list = page.FindItem(shape.listName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = shape.listName;
        list->table_name = page.m_tableName;
        list->ui_table = shape.listUITable;
        list->displayname = "报销记录:";
        // The flags and table names are set before MakeItemWindow is called for the list.
        list->fmt |= kExpenseListFlags;
        page.PlaceQueryItem(list, kExpenseLeft, kExpenseListTop);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.AlignListColumns(list);
        page.GetOrAddTableContainer(*list);
    }
    page.PlaceQueryItem(list, kExpenseLeft, kExpenseListTop);
    // The caption row starts at y 8 + 32 + 20 = 60 whatever the caption height, because that
    // height is added to the list's top and taken off again here.
    list->name_rc.SetRect(kExpenseLeft, kExpenseListTop - kFleetListCaptionHeight, kExpenseLeft + 100, kExpenseListTop);
    page.AddLayoutButtons(list, true);
    int buttonsX = kExpenseLeft + 10;
    if (shape.showSelectedCheck) {
        buttonsX = page.AddShowSelectedOnlyCheck(list->name_rc.right + 4, kExpenseListTop - kFleetListCaptionHeight + 2);
        page.MakeItemWindow(page.FindItem("show_select_only"));
    } else {
        // The caption ends at 10 + 100 = 110, so the buttons start at 120; with the check box,
        // which stands at 114, they start where it ends.
        buttonsX = list->name_rc.right + 10;
    }
    const int after = PlaceFleetListButtons(page, *list, buttonsX, shape.buttons, shape.buttonCount, 6);
    page.AddExcelButtons(list, 1, kExpenseListTop - kFleetListCaptionHeight, 0, kCmdExportWorkbook,
                         kCmdExportWorkbook, kCmdImportWorkbook, page.GetSafeHwnd() != nullptr);
    // Measured before the Excel buttons are added, so it does not count them.
    return after;
}
