/*
 * Lays out a list page from a FleetMasterListShape: first the query bar from left to right, then
 * the list beneath it, then the list's caption row with its buttons. Placing a field hands back
 * the x at which the next one starts. Bar fields and the list are looked up by name before they
 * are made, so a repeated call moves the existing items, while styling and combo filling are tied
 * to the pass that finds the bar empty.
 */
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"

#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>

namespace
{

constexpr int kMasterLeft = 10;
constexpr int kMasterBarTop = 8;
constexpr int kMasterBarHeight = 32;
// The list's top before listGap is added: 8 + 32 px for the bar plus the caption row. With the
// default gap of 12 the caption row therefore starts at y 52.
constexpr int kMasterListBelowBar = kMasterBarTop + kMasterBarHeight + kFleetListCaptionHeight;

// Finds or makes one bar field and returns the x for the field after it. The field's own settings
// are written after ApplyColumnDef, so they prevail over what it took from the UI table; this
// order must stay, and it is repeated on later passes.
int PlaceMasterField(CRZMainClientSubDlg& page, CControlItem* bar, const UITableDef* table,
                     const FleetMasterBarField& field, int x, int captionWidth, int valueWidth)
{
    CControlItem* item = bar->FindItemSz(field.name);
    const bool made = item == nullptr;
    if (made) {
        item = new CControlItem;
        item->name = field.name;
    }
    const int caption = (field.halfCaption ? captionWidth / 2 : captionWidth) - field.captionTrim;
    // narrow wins over wide. With a caption width of 80 and a value width of 100, a narrow box is
    // 80 px, a wide one 150 and a plain one 100.
    const int value = field.narrow ? captionWidth : field.wide ? valueWidth + valueWidth / 2 : valueWidth;
    const int next = page.ApplyColumnDef(item, table, field.kind, x, kMasterBarTop, caption, value, kMasterBarHeight,
                                         true);
    if (field.caption != nullptr)
        item->displayname = field.caption;
    if (field.chooseOnly)
        item->fmt |= kFmtReadOnly;
    if (field.constantType != nullptr) {
        item->table_name = "RZ_CONSTANT";
        item->table_code_item_name = "code";
        item->table_descr_item_name = "descr";
        item->table_type_item_name = "type";
        item->table_type_item_value = field.constantType;
        item->fmt |= kFmtCoded;
    }
    if (field.lookupKey != nullptr)
        item->table_code_item_name = field.lookupKey;
    if (field.lookupShown != nullptr)
        item->table_descr_item_name = field.lookupShown;
    // Fixed entries are picked by code: the service reads the code, never the entry's text.
    if (field.options != nullptr)
        item->fmt |= kFmtCoded;
    // Entries go only into a new item; adding them on a later layout pass would append them again.
    // The walk takes two pointers at a time and ends at a null in either half of a pair.
    if (field.options != nullptr && made) {
        item->table_name.Empty();
        for (const char* const* option = field.options; option[0] != nullptr && option[1] != nullptr; option += 2)
            (void)item->AddItem(option[0], option[1], option[0], nullptr, nullptr, 0);
    }
    // A refused item has no owner, so it is deleted here, and returning the unchanged x gives its
    // place to the next field.
    if (made && !bar->AddChild(item)) {
        delete item;
        return x;
    }
    return next;
}

} // namespace

int LayoutFleetMasterList(CRZMainClientSubDlg& page, const FleetMasterListShape& shape)
{
    const int w = page.FitLabelWidth(80);
    const int d = page.FitDateWidth(100);
    const UITableDef* table = theTableContainer.FindUITable(shape.uiTable);

    CControlItem* bar = ListQueryBar(page);
    // Must be read before the fields are added, since they end the bar's empty state.
    const bool firstPass = bar->GetChildCount() == 0;
    int x = kMasterLeft;
    if (shape.dateCaption != nullptr)
        x += page.AddDateRange(bar, shape.dateCaption, w, d, kMasterLeft, kMasterBarTop, kMasterBarHeight, false);
    for (std::size_t n = 0; n < shape.fieldCount; ++n)
        x = PlaceMasterField(page, bar, table, shape.fields[n], x, w, d);
    if (firstPass)
        page.StyleFormItems(bar);
    page.MakeItemWindow(bar);
    if (firstPass)
        for (std::size_t n = 0; n < shape.fieldCount; ++n)
            if (CControlItem* item = bar->FindItemSz(shape.fields[n].name);
                item != nullptr && (shape.fields[n].constantType != nullptr || shape.fields[n].options != nullptr))
                item_windows::FillComboFromLookup(*item);
    if (shape.departmentCombo)
        if (CControlItem* department = page.AddDepartmentCombo(x, kMasterBarTop, w - 20, d, kMasterBarHeight, FALSE, FALSE))
            x = department->value_rc.right;
    page.AddQueryButtons(x + 8, kMasterBarTop, kMasterBarHeight);
    const int listTop = kMasterListBelowBar + shape.listGap;

    // The list item is made once and afterwards only placed again, so the shape's caption, tick
    // and column settings take effect only when it is made.
    CControlItem* list = page.FindItem(shape.listName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = shape.listName;
        list->table_name = page.m_tableName;
        list->ui_table = shape.uiTable;
        list->displayname = shape.caption;
        if (shape.ticks)
            list->fmt |= kFmtListCheckBoxes;
        if (shape.ownColumns)
            list->fmt |= kFmtOwnColumns;
        page.PlaceQueryItem(list, kMasterLeft, listTop);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.AlignListColumns(list);
        page.GetOrAddTableContainer(*list);
    }
    page.PlaceQueryItem(list, kMasterLeft, listTop);
    CSize captionSize;
    page.MeasureText(shape.caption, captionSize);
    // The caption box fits its text plus 24 px: a caption measuring 60 px ends at 10 + 60 + 24 =
    // 94, and the controls after it start at 104.
    list->name_rc.SetRect(kMasterLeft, listTop - kFleetListCaptionHeight,
                          kMasterLeft + static_cast<int>(captionSize.cx) + 24, listTop);
    if (shape.listTools)
        page.AddLayoutButtons(list, true);
    int buttonsX = list->name_rc.right + 10;
    if (shape.showSelectedCheck) {
        buttonsX = page.AddShowSelectedOnlyCheck(buttonsX, listTop - kFleetListCaptionHeight + 2);
        page.MakeItemWindow(page.FindItem("show_select_only"));
    }
    const int after = PlaceFleetListButtons(page, *list, buttonsX, shape.buttons, shape.buttonCount, 6);
    // Kind 1 passes 0 as the import command; other kinds pass kCmdImportWorkbook.
    if (shape.listTools && shape.excelKind != 0)
        page.AddExcelButtons(list, shape.excelKind, listTop - kFleetListCaptionHeight, 0, kCmdExportWorkbook,
                             kCmdExportWorkbook, shape.excelKind == 1 ? 0 : kCmdImportWorkbook,
                             page.GetSafeHwnd() != nullptr);
    return after;
}
