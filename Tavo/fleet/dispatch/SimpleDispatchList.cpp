#include "Tavo/fleet/dispatch/SimpleDispatchList.h"

#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

constexpr int kSimpleLeft = 10;
constexpr int kSimpleBarTop = 8;
constexpr int kSimpleBarHeight = 32;
constexpr int kSimpleListTop = kSimpleBarTop + kSimpleBarHeight + 20 + kFleetListCaptionHeight;

CControlItem* SimplePlaceBarItem(CRZMainClientSubDlg& page, CControlItem* bar, const UITableDef* fields, const char* name,
                           const char* kind, int& x, int captionWidth, int valueWidth)
{
    CControlItem* item = bar->FindItemSz(name);
    const bool made = item == nullptr;
    if (made) {
        item = new CControlItem;
        item->name = name;
    }
    const int next = page.ApplyColumnDef(item, fields, kind, x, kSimpleBarTop, captionWidth, valueWidth, kSimpleBarHeight, true);
    if (item->displayname.IsEmpty() || item->displayname == ":")
        item->displayname = CString(name) + ":";
    if (made && !bar->AddChild(item)) {
        delete item;
        return nullptr;
    }
    x = next;
    return item;
}

} // namespace

void LayoutSimpleDispatchList(CRZMainClientSubDlg& page, const SimpleDispatchListShape& shape)
{
    const int w = page.FitLabelWidth(80);
    const int d = page.FitDateWidth(100);
    const UITableDef* fields = theTableContainer.FindUITable(shape.uiTable);

    CControlItem* bar = ListQueryBar(page);
    const bool firstPass = bar->GetChildCount() == 0;
    int x = kSimpleLeft;
    if (shape.dispatchFilters) {
        x += page.AddDateRange(bar, "派车日期从:", w, d, kSimpleLeft, kSimpleBarTop, kSimpleBarHeight, false);
    } else if (bar->FindItemSz("vehicle_state") == nullptr) {
        // Only the vehicles that wait for a dispatch; the bar shows no state.
        if (CControlItem* state = bar->AddItem("vehicle_state", "", "waiting", "string", "", 0))
            state->value = "waiting";
    }
    for (std::size_t n = 0; n < shape.editCount; ++n)
        (void)SimplePlaceBarItem(page, bar, fields, shape.edits[n], "edit", x, w, d);
    if (shape.dispatchFilters) {
        if (CControlItem* state = SimplePlaceBarItem(page, bar, fields, page.m_stateField, "combo", x, w - 30, d); state)
            if (firstPass)
                state->value.Empty();
        if (CControlItem* closed = SimplePlaceBarItem(page, bar, fields, "is_closed", "combo", x, w - 30, d); closed) {
            closed->displayname = "结清:";
            closed->db_type = "string";
            closed->table_name.Empty();
            // Entries chosen by their codes, with no blank entry before them.
            closed->fmt = (closed->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
        }
    }
    if (firstPass)
        page.StyleFormItems(bar);
    page.MakeItemWindow(bar);
    if (CControlItem* closed = bar->FindItemSz("is_closed"); firstPass && closed != nullptr) {
        CMyDialog::FillClosedFilterCombo(closed);
        item_windows::FillComboFromLookup(*closed);
    }
    page.AddQueryButtons(x + 8, kSimpleBarTop, kSimpleBarHeight);

    CControlItem* list = page.FindItem(shape.listName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = shape.listName;
        list->table_name = page.m_tableName;
        list->ui_table = shape.uiTable;
        list->displayname = shape.caption;
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        page.PlaceQueryItem(list, kSimpleLeft, kSimpleListTop);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.AlignListColumns(list);
        page.GetOrAddTableContainer(*list);
    }
    page.PlaceQueryItem(list, kSimpleLeft, kSimpleListTop);
    list->name_rc.SetRect(kSimpleLeft, kSimpleListTop - kFleetListCaptionHeight, kSimpleLeft + 110, kSimpleListTop);
    page.AddLayoutButtons(list, true);
    (void)PlaceFleetListButtons(page, *list, list->name_rc.right + 10, shape.buttons, shape.buttonCount, 6);
    page.AddExcelButtons(list, 1, kSimpleListTop - kFleetListCaptionHeight, 0, kCmdExportWorkbook,
                         kCmdExportWorkbook, kCmdImportWorkbook, page.GetSafeHwnd() != nullptr);
}

void OpenSimpleDispatchOrder(CRZMainClientSubDlg& page, int mode)
{
    DialogOpenArgs args;
    args.owner = &page;
    if (mode == 1) {
        args.newRecord = true;
    } else {
        // A row is what the user asked to open: without one, or with a malformed id, an empty
        // form would insert a new order instead.
        const CRZTable* row = page.GetCurrentRecord(page.FindItem(page.m_mainListName));
        if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.SetField("id", row->GetValue("id"));
    }
    const CSize size = page.FitSizeToScreen(800, 600);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZDispatchDlg", args);
}
