// The commands and notifications of the dialog base beyond the core table: caption buttons,
// export and invoice commands, the query bar's clearing, column changes of grids, the clock
// warning, the publication of the current record and the forgetting of a remembered value.

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/ToolTipWnd.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <cstring>

namespace
{

// Carries out the stock commands and notifications of a dialog: exports, sub-dialogs, requests,
// window actions, and clearing of items. OnCommandId asks OnBaseCommand first; ids outside its
// switch go on to OnServiceCommand and then OnRecordActionCommand, and a result of zero or more
// ends the search. OnBaseNotification plays the same part for OnNotify111 but answers with a bool.
// The methods share m_tableName, m_mainListName, m_queryContainerName and m_record, and look their
// items up by name or id at the moment of the call.
constexpr int kNotHandled = -1;

// Gives null for a null item, for an item with another kind of window and for a grid whose window
// does not exist yet, so a non-null result has a live handle and also proves that the item itself
// was not null.
CMyListCtrl* ShownGridOf(const CControlItem* item)
{
    auto* grid = item ? dynamic_cast<CMyListCtrl*>(item->window) : nullptr;
    return grid && grid->GetSafeHwnd() ? grid : nullptr;
}

// Tells ClearQueryBar which children to leave alone. The read-only flag is looked at for edits
// only, so a read-only combo is still cleared unless its name or missing type keeps it.
bool KeepsQueryValue(const CControlItem* child)
{
    if (child->type.IsEmpty() || child->type == ControlKind::Null)
        return true;
    if (child->name == "site_type" || child->name == "time_type")
        return true;
    return child->type == ControlKind::Edit && (child->fmt & kFmtReadOnly) != 0;
}

} // namespace

// A result of zero or more means the command was taken; a negative one lets OnCommandId go on to
// its own switch. Each named case returns 1 even when its target was missing, so its id never
// reaches a later handler.
int CMyDialog::OnBaseCommand(int code, int id)
{
    switch (id) {
    case kCmdForgetHistoryKey: {
        CWnd* focus = GetFocus();
        // A focused window with control id 0 is replaced by its parent before the item lookup.
        // Only one level is climbed, and a missing parent is caught by the null test that follows.
        if (focus && focus->GetDlgCtrlID() == 0)
            focus = focus->GetParent();
        CControlItem* item = focus ? FindItemByWindow(focus) : nullptr;
        if (item && item->type == ControlKind::Combo)
            ForgetHistoryValue(item);
        return 1;
    }
    case kCmdExportWorkbook:
        ShowExportMenu(code, id);
        return 1;
    case kCmdExportWithChoice: {
        // The value "1" in export_list_only selects the page export. With the item missing or
        // holding another value, the item named by m_tableName is exported instead; if that is not
        // found either, nothing happens and the command still counts as handled.
        if (CControlItem* only = FindItem("export_list_only"); only && only->GetValue() == "1")
            ExportCurrentPage();
        else if (CControlItem* form = m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName))
            ExportFormWithList(form);
        return 1;
    }
    case kCmdBuyInsurance:
        OpenPolicyBill();
        return 1;
    case kCmdMenuCashReceipt:
        OpenCashReceipt(1);
        return 1;
    case kCmdMenuCashReceipts:
        OpenCashReceiptList();
        return 1;
    case kCmdDownloadPolicy:
        RequestPolicyFile();
        return 1;
    case kCmdClearQuery:
        ClearQueryBar();
        return 1;
    case kCmdAddInvoice:
        // A page without its own invoice opener issues one for the document at hand.
        if (NewInvoiceForDocument(code, id) == 0)
            OpenInvoiceDlg(1);
        return 1;
    case kCmdScreenshot:
        CopyWindowToClipboard(code, id);
        return 1;
    case kCmdInvoiceRecords:
        OpenInvoiceDialog(code, id);
        return 1;
    case kCmdMaximize:
        MaximizeWindow();
        return 1;
    case kCmdRestoreWindow:
        RestoreWindow();
        return 1;
    case kCmdExportPage:
    case kCmdMenuExportPage:
        ExportCurrentPage();
        return 1;
    case kCmdMenuServerExport:
        ExportFromServer("");
        return 1;
    case kCmdMenuServerExportDetail:
        ExportDetailFromServer();
        return 1;
    case kCmdMenuMonthlyDailyStock:
        ExportMonthlyDailyStock("");
        return 1;
    case kCmdMenuExportTemplates:
        ManageExportTemplates(code, id);
        return 1;
    case kCmdImportWorkbook:
    case kCmdMenuImportWorkbook:
    case kCmdMenuImportUpdate:
        ImportFromExcel(code, id);
        return 1;
    case kCmdImportContractItems:
        ImportContractItems(code, id);
        return 1;
    case kCmdImportTemplates:
    case kCmdMenuImportTemplates:
        ManageImportTemplates(code, id);
        return 1;
    case kCmdOptions:
        OpenTableDialog(code, id);
        return 1;
    case kCmdInputMemory:
        ManageInputMemory(code, id);
        return 1;
    case kCmdUpdateRegions:
        DialogEnvironment().RefreshRegions();
        return 1;
    case kCmdUploadPictures:
    case kCmdMenuUploadPhotos:
        UploadPhotos(code, id);
        return 1;
    case kCmdSpecialRequirements:
        OpenRemarkManager("spec_req");
        return 1;
    case kCmdEditRemarks:
    case kCmdMenuEditRemarks:
        OpenRemarkMaintenance();
        return 1;
    case kCmdPrintList:
        PrintCurrentRecord(code, id);
        return 1;
    case kCmdMenuExportList: {
        // An empty or unknown m_mainListName leaves list null, which ShownGridOf turns into null,
        // so no export starts without a live grid.
        CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
        if (ShownGridOf(list))
            ExportToCsvOrXls(list, 1);
        return 1;
    }
    default:
        // Service commands are tried before record actions. A result of 0 also ends the search,
        // since only a negative value means not taken.
        if (const int handled = OnServiceCommand(code, id); handled >= 0)
            return handled;
        return OnRecordActionCommand(code, id);
    }
}

// The policy number and the product code are read from the items under m_tableName. If either is
// missing or empty, no request goes out, so the query never carries half of the pair.
void CMyDialog::RequestPolicyFile()
{
    if (m_tableName.IsEmpty())
        return;
    const CControlItem* number = FindItemIn(m_tableName, "policy_number");
    const CControlItem* product = FindItemIn(m_tableName, "product_code");
    const CString policy = number ? number->GetValue() : CString();
    const CString code = product ? product->GetValue() : CString();
    if (policy.IsEmpty() || code.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("policy_number", policy.str());
    params.AddChild("product_code", code.str());
    SendQuery("/api/getInsurancePolicyFile", "POLICY_FILE", &params, 0, 50, 1);
}

// Works on the direct children of the query container and asks KeepsQueryValue about each. The
// clean_condition button hands the whole container to ClearAll instead, without that filter.
void CMyDialog::ClearQueryBar()
{
    CControlItem* bar = m_queryContainerName.IsEmpty() ? nullptr : FindItem(m_queryContainerName);
    if (!bar)
        return;
    for (CControlItem* child : bar->GetChildren()) {
        if (!KeepsQueryValue(child))
            item_windows::ClearAll(*child);
    }
}

// Runs the fixed actions of buttons known by alias or name; on false OnCommandId tries its
// remaining branches. Aliases come first, but a button with alias export_excel whose table_name
// leads to no live grid falls through to the name tests and may still match there.
bool CMyDialog::OnItemButtonCommand(CControlItem* item)
{
    if (item->type != ControlKind::Button)
        return false;
    CControlItem* list = item->table_name.IsEmpty() ? nullptr : FindItem(item->table_name);
    const bool namesList = list && list->type == ControlKind::List && ShownGridOf(list);
    if (item->alias == "export_excel" && namesList) {
        ExportToCsvOrXls(list, 0);
        return true;
    }
    if (item->alias == "export_all" && namesList) {
        ExportFormWithList(list);
        return true;
    }
    if (item->name == "clean") {
        for (CControlItem* top : GetItems()) {
            // Top-level lists are passed over, so a clean of the form leaves their rows in place.
            if (top->type != ControlKind::List)
                item_windows::ClearAll(*top);
        }
        return true;
    }
    if (item->name == "clean_condition") {
        if (CControlItem* bar = FindItem(m_queryContainerName))
            item_windows::ClearAll(*bar);
        return true;
    }
    if (item->name == "export") {
        ExportCurrentPage();
        return true;
    }
    return false;
}

// True means consumed, and OnNotify111 then skips its own switch. It is returned even when nothing
// could be done, for instance for a search page request while m_pagingMode is off.
bool CMyDialog::OnBaseNotification(int code, LPARAM lParam)
{
    // This is a narrowed copy of lParam for the cases that need an item id; NOTIFY_SEARCH_PAGE
    // passes the full lParam on, so its value is not cut where LPARAM is wider than int.
    const int id = static_cast<int>(lParam);
    switch (code) {
    case NOTIFY_HEADER_CHECK:
        // A check made through the header switches the show_select_only box off. Without such an
        // item, or before its window exists, the notification is just consumed.
        if (CControlItem* show = FindItem("show_select_only")) {
            if (auto* box = dynamic_cast<CMyCheckBox*>(show->window); box && box->GetSafeHwnd())
                box->SetCheck(FALSE, FALSE);
        }
        return true;
    case NOTIFY_COLUMNS_MOVED:
    case NOTIFY_COLUMNS_RESIZED:
        OnGridColumnsChanged(id);
        return true;
    case NOTIFY_CLOCK_WARNING:
        ShowClockWarning();
        return true;
    case NOTIFY_PUBLISH_RECORD:
        PublishCurrentRecord();
        return true;
    case NOTIFY_SEARCH_PAGE:
        if (m_pagingMode)
            SearchPagedList(lParam);
        return true;
    case NOTIFY_FORGET_HISTORY:
        OnForgetHistoryKey(code, id);
        return true;
    default:
        return false;
    }
}

// Enables the layout lock tied to the list, marks the list as changed, then copies the column
// widths to the linked grid so that the columns of both stay aligned.
void CMyDialog::OnGridColumnsChanged(int listId)
{
    CControlItem* list = FindItemById(listId);
    if (!list)
        return;
    for (CControlItem* top : GetItems()) {
        // The lock belongs to a list through its table_name, so each list on a page can have its
        // own. Only top-level items are searched, and the first match ends the loop.
        if (top->name == "lock_adjust_ui" && top->table_name == list->name) {
            if (top->window && top->window->GetSafeHwnd())
                top->window->EnableWindow(TRUE);
            break;
        }
    }
    // The layout editor saves a list whose columns were moved or resized.
    list->SetAttribute("layout_changed", "1");
    CMyListCtrl* grid = ShownGridOf(list);
    // linked_item may be null, which ShownGridOf accepts. The copy is then skipped, but the list
    // has already been marked as changed.
    CMyListCtrl* totals = ShownGridOf(list->linked_item);
    if (!grid || !totals)
        return;
    // A sequence column at position 0 keeps its own width, so copying starts at 1 when there is
    // one. The loop ends with the shorter grid: with 8 and 6 columns and a sequence column, widths
    // 1 to 5 are copied.
    const int first = grid->GetSeqColumnIndex() == 0 ? 1 : 0;
    for (int index = first; index < grid->GetColumnCount() && index < totals->GetColumnCount(); ++index) {
        if (ColumnInfo* column = grid->GetColumn(index))
            totals->SetColumnWidth(index, column->Width());
    }
}

void CMyDialog::ShowClockWarning()
{
    if (!theToolTip.GetSafeHwnd() || !GetSafeHwnd())
        return;
    CRect window;
    GetWindowRect(&window);
    // The point is in screen coordinates, as GetWindowRect gives them, measured from the lower
    // right corner: a window ending at 1200, 800 puts the tip at 1040, 720.
    theToolTip.ShowTip(CPoint(window.right - 160, window.bottom - 80),
                       "您的系统时间设置可能有误，请重新设置！", TRUE, this);
}

// Flips the check in column 0 of the selected row. OnFunctionKey calls it for VK_F1 + 7, which is
// F8.
void CMyDialog::ToggleSelectedRowCheck()
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    CMyListCtrl* grid = ShownGridOf(list);
    if (!grid || (list->fmt & kFmtListCheckBoxes) == 0)
        return;
    // Row id 0 is taken as no selection and changes nothing.
    const int rowId = grid->GetSelectedItem();
    if (rowId != 0)
        grid->SetCheck(rowId, 0, grid->GetCheck(rowId, 0) ? 0 : 1, 1);
}

// Sends the id of the current record to the table's update path. A table name, an update path and
// a positive id are all needed; otherwise nothing is sent.
void CMyDialog::PublishCurrentRecord()
{
    const CString id = m_record.GetValue("id");
    const std::string text = id.str();
    // Positive means digits only, with at least one that is not zero: "0042" passes, while "",
    // "000" and "-5" do not. Testing the text instead of converting it means that a very long id
    // cannot overflow.
    const bool positive = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
                          text.find_first_not_of('0') != std::string::npos;
    if (m_tableName.IsEmpty() || !positive || m_apiPaths[kPathUpdate].IsEmpty())
        return;
    // The payload is one items node with a single item object, which carries the id text
    // unchanged, leading zeros included.
    CAPPParamItem items;
    items.name = "items";
    CAPPParamItem* item = items.AddObject("item");
    item->AddChild("id", text);
    AfterRequest(m_tableName, m_apiPaths[kPathUpdate], &items);
}
