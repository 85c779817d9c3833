// The waybill management page's commands over waybills: acceptance, locking, marking, fleet
// assignment, consignor name, state and warehouse changes, interface errors, the make-up
// waybill and the dialogs the page opens for one waybill.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/dialog/services/FolderPicker.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// The waybill a row names: its "shipping_order_id" when positive (rows of joined lists), else
// its "id".
std::string WaybillIdOf(const CRZTable& row)
{
    // A joined row with shipping_order_id "812" and id "5" yields "812"; with "0" or nothing in
    // the first column it yields "5". The fallback is returned as it stands, so a caller that
    // needs a positive id has to test the result, as ClearInterfaceErrors does.
    const std::string joined = row.GetValue("shipping_order_id").str();
    return IsPositiveIntString(joined) ? joined : row.GetValue("id").str();
}

// The question with the count in place of its one "%d"; texts from users or records are only
// ever appended, never used as a format.
std::string CountQuestion(const char* format, size_t count)
{
    // snprintf cuts the text at 255 bytes plus the terminator, so formats passed here must be
    // short fixed strings. Longer or variable text is appended by the caller afterwards, where
    // this limit does not apply.
    char text[256];
    std::snprintf(text, sizeof text, format, static_cast<int>(count));
    return text;
}

} // namespace

// Returning 1 means the command is dealt with, and a refused command returns 1 too, so the base
// page does not get to run it. Toolbar ids and their row-menu twins share a case, but they are
// guarded differently: the menu id is looked up in the row-menu rules, while a toolbar id such as
// kCmdAccept has no rule there and depends on ToolRefused.
int CRZTMSShippingOrderMgSubDlg::OnCommandId(int code, int id)
{
    // A toolbar or row-menu command comes from its button or entry, a key or a post: what shows
    // the button or enables the entry is checked again.
    if (ToolRefused(Def()->tools, id) || RowMenuRefuses(id))
        return 1;
    switch (id) {
    case kCmdAccept:
    case kCmdMenuAccept:
        PostRowsInStates("/api/acceptRZSOrder", "waiting_accept", CString(), CString(), CString());
        return 1;
    case kCmdUnaccept:
    case kCmdMenuUnaccept:
        // The bar separates alternative states. The same pair is tested by the entry's menu rule
        // and by UpdateButtons, so a new state has to be added in all three places.
        PostRowsInStates("/api/unacceptRZSOrder", "waiting_pickup|waiting", CString(), CString(), CString());
        return 1;
    case kCmdReject:
    case kCmdMenuReject:
        PostRowsInStates("/api/rejectRZSOrder", "waiting_accept", CString(), CString(), CString());
        return 1;
    case kCmdMenuLock:
        // With a field named in the third argument, the value "0" is meant for is_locked and not
        // for the waybill state. BuildBatchMenu counts rows by the same field and value before it
        // enables the entry.
        PostRowsInStates("/api/lockRZSOrder", "0", "is_locked", CString(), CString());
        return 1;
    case kCmdMenuUnlock:
        PostRowsInStates("/api/unlockRZSOrder", "1", "is_locked", CString(), CString());
        return 1;
    case kCmdMenuSetMark:
        MarkCurrent(true);
        return 1;
    case kCmdMenuClearMark:
        MarkCurrent(false);
        return 1;
    case kCmdMenuAssignFleet:
        AssignFleet();
        return 1;
    case kCmdMenuUnassignFleet:
        UnassignFleet();
        return 1;
    case kCmdMenuChangeConsignor:
        ChangeConsignorName();
        return 1;
    case kCmdSetWaybillState:
    case kCmdSetWarehouse:
        // The id is passed on because one method serves both commands and tells them apart by it.
        SetCheckedConstant(id);
        return 1;
    case kCmdMenuClearApiError:
        ClearInterfaceErrors();
        return 1;
    case kCmdSupplementWaybill:
        OpenShippingOrderDlg(20, CString(), CString(), CString());
        return 1;
    case kCmdOrderActions:
        // The button drops down the same menu as a right click on a row, built at the moment of
        // the click so that it reflects the row and rights of that moment.
        TrackMenuUnderButton(*this, kCmdOrderActions, [this](CMenu& menu) { return BuildContextMenu(menu); });
        return 1;
    case kCmdBatchActions:
        TrackMenuUnderButton(*this, kCmdBatchActions, [this](CMenu& menu) { return BuildBatchMenu(menu); });
        return 1;
    case kCmdHandOver:
    case kCmdMenuHandOver:
        OpenFittedDialog("CHandOverDlg", 1200, 700);
        return 1;
    case kCmdHandOverRecords:
    case kCmdMenuHandOverRecords:
        OpenFittedDialog("CHandOverListDlg", 1200, 760);
        return 1;
    case kCmdMenuCollectBooking:
        OpenRowDialog("CRZTMSBookinCollectDlg", 600, 580, false, false, 0, {{"id", "id"}});
        return 1;
    case kCmdMenuSetCarrier:
        // Opened in modify mode on the waybill's carrier.
        OpenRowDialog("CRZSetCarrierDlg", 600, 500, false, false, 1, {{"id", "id"}});
        return 1;
    case kCmdMenuDistributionInfo:
        OpenRowDialog("CRZTMSDistributionInfoDlg", 450, 600, false, false, 0,
                      {{"shipping_order_id", "id"}, {"department_id", "department_id"}});
        return 1;
    case kCmdMenuUpdateFromWorkbook:
        // The entry is an alias: it runs the base page's import under the id of the
        // "EXCEL导入（覆盖相同单号）" entry, which reaches the base through the default case below.
        return CRZTMSMainClientSubDlg::OnCommandId(code, kCmdMenuImportUpdate);
    case kCmdMenuEWaybillFolder:
        ChooseEWaybillFolder();
        return 1;
    case kCmdMenuPrintBlank:
        PrintBlankDocument();
        return 1;
    case kCmdMenuPrintWaybills:
    case kCmdMenuPrintEnvelopes:
    case kCmdMenuPrintLabels:
    case kCmdMenuPrintReceipts:
    case kCmdMenuWaybillPictures:
    case kCmdMenuWaybillPdfs:
        // One method handles all six outputs, and the id tells it which one was asked for.
        PrintChecked(id);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

// Used for dialogs that need no waybill: no field is set from the current row, so they open even
// when the grid has none, unlike those opened through OpenRowDialog.
void CRZTMSShippingOrderMgSubDlg::OpenFittedDialog(const char* className, int width, int height)
{
    DialogOpenArgs args = FittedOpenArgs(*this, width, height);
    (void)OpenDialogModal(className, args);
}

// Increase and decrease share one dialog class and differ just in the mode, 1 here and 0 in
// OnAddDecrease. Both open it for a new record tied to the current waybill.
void CRZTMSShippingOrderMgSubDlg::OnAddIncrease()
{
    OpenRowDialog("CShippingOrderInDecreaseFeeDlg", 500, 500, true, true, 1, {{"shipping_order_id", "id"}});
}

void CRZTMSShippingOrderMgSubDlg::OnAddDecrease()
{
    OpenRowDialog("CShippingOrderInDecreaseFeeDlg", 500, 500, true, true, 0, {{"shipping_order_id", "id"}});
}

void CRZTMSShippingOrderMgSubDlg::OnShowFeeChanges()
{
    OpenRowDialog("CRZTMSShippingOrderChangeListDlg", 1200, 700, true, false, 0,
                  {{"shipping_order_id", "id"}});
}

// Does nothing without a current row. Each pair in rowFields is the dialog's field first and the
// row's column second: {"shipping_order_id", "id"} on a row with id "41" gives the dialog
// shipping_order_id "41". Swapping the two would still compile but hand over the wrong value. The
// page's distribution-centre flag is always passed along.
void CRZTMSShippingOrderMgSubDlg::OpenRowDialog(
    const char* className, int width, int height, bool fitted, bool newRecord, int mode,
    std::initializer_list<std::pair<const char*, const char*>> rowFields)
{
    const CRZTable* row = CurrentWaybill();
    if (row == nullptr)
        return;
    DialogOpenArgs args = fitted ? FittedOpenArgs(*this, width, height) : SizedOpenArgs(this, width, height);
    args.newRecord = newRecord;
    args.mode = mode;
    args.dcMode = m_dcMode;
    for (const auto& [field, source] : rowFields)
        args.SetField(field, row->GetValue(source));
    (void)OpenDialogModal(className, args);
}

void CRZTMSShippingOrderMgSubDlg::MarkCurrent(bool mark)
{
    const CRZTable* row = CurrentWaybill();
    if (row == nullptr)
        return;
    // atoi turns an empty or non-numeric value into 0, so such a row counts as unmarked. When the
    // row already has the wanted mark the method ends here, without a question or a request.
    const bool marked = std::atoi(row->GetValue("is_marked").str().c_str()) != 0;
    if (marked == mark)
        return;
    std::string question = mark ? "    标记托运单," : "    取消标记,";
    question += "单号为【";
    // Record values are UTF-8 while the question is shown in code page 936, so the number is
    // converted before it is joined to the text; otherwise non-ASCII characters in it would be
    // garbled.
    question += platform::Utf8ToGbkString(row->GetValue("number").str());
    question += "】,";
    question += mark ? "选择【是】标记托运单，【否】退出!" : "选择【是】取消标记，【否】退出!";
    if (AskYesNo(question.c_str()) != 1)
        return;
    CAPPParamItem params;
    // The service receives an "items" array even for one waybill, the same shape the batch
    // commands build.
    params.AddArray("items")->AddObject("item")->AddChild("id", WaybillIdOf(*row));
    PostSave(mark ? "/api/markRZSOrder" : "/api/unmarkRZSOrder", m_mainListName, &params, 0);
}

// The fleet is chosen first and the rows are matched afterwards, so cancelling the picker leaves
// everything untouched.
void CRZTMSShippingOrderMgSubDlg::AssignFleet()
{
    DialogOpenArgs args = SizedOpenArgs(this, 400, 400);
    CRZTable chosen;
    if (OpenDialogModal("CFleetSelectDlg", args, &chosen) != IDOK)
        return;
    const CString fleetId = chosen.GetValue("id");
    // The picker can close with OK and still yield no usable id; an empty or zero one stops here,
    // since 0 stands for "no fleet" in the condition below.
    if (!IsPositiveIntString(fleetId.str()))
        return;
    CAPPParamItem conditions;
    // The two fleet_id entries have different jobs: this one selects rows whose fleet is still 0,
    // and the one in extra carries the fleet to assign. With rows at 0, 0 and 4 and fleet 7
    // chosen, the two unassigned rows are meant to get 7 and the third keeps 4.
    CAPPParamItem* condition = conditions.AddChild("fleet_id", "0");
    condition->type = "id";
    CAPPParamItem extra;
    extra.AddChild("fleet_id", fleetId.str());
    PostRowsMatching("/api/assignRZSOrder", &conditions, &extra,
                     "您确认要对%d条订单进行【订单分配】操作吗？");
}

void CRZTMSShippingOrderMgSubDlg::UnassignFleet()
{
    CAPPParamItem conditions;
    CAPPParamItem* condition = conditions.AddChild("fleet_id", "0");
    condition->type = "id";
    // The operator turns the condition into fleet_id > 0, the complement of the one in
    // AssignFleet. No extra values are sent, because there is no new fleet to name.
    condition->AddChild("op", ">");
    PostRowsMatching("/api/unassignRZSOrder", &conditions, nullptr,
                     "您确认要对%d条订单进行【取消分配】操作吗？");
}

void CRZTMSShippingOrderMgSubDlg::ChangeConsignorName()
{
    // The ids are collected as strings before the prompt opens, so the later steps do not read the
    // grid again and the count in the question matches what is posted.
    std::vector<std::string> ids;
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& row, bool /*current*/) {
        // Rows without a positive id are left out silently: with five acting rows, one of them
        // lacking an id, the question speaks of 4.
        if (IsPositiveIntString(row.GetValue("id").str()))
            ids.push_back(row.GetValue("id").str());
    });
    if (ids.empty())
        return;
    CInputNameDlg prompt(this);
    prompt.m_captionText = "批量修改发货单位";
    prompt.m_label = "新的发货单位";
    prompt.m_lengthLimit = 64;
    prompt.SetDialogSize(320, 240);
    if (prompt.DoModal() != IDOK)
        return;
    const CString name = prompt.m_value;
    if (name.IsEmpty())
        return;
    std::string question = CountQuestion("您确认要把选中的%d", ids.size());
    question += "票的发货单位修改为【";
    question += name.str();
    question += "】吗?";
    if (AskYesNo(question.c_str()) != 1)
        return;
    // The name was typed in code page 936; the service stores UTF-8.
    const std::string utf8 = platform::GbkToUtf8String(name.str());
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    // The name is repeated in each item, as the request has no common part for it.
    for (const std::string& id : ids) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("consignor_name", utf8);
    }
    PostSave("/api/updateRZSOrderConsignorName", m_mainListName, &params, 0);
}

// Whatever is not kCmdSetWaybillState is treated as the warehouse command, so a further command id
// needs its own branch. The flag picks the constant type, the label, the item field and the
// service path, and these four must stay in step.
void CRZTMSShippingOrderMgSubDlg::SetCheckedConstant(int command)
{
    const bool state = command == kCmdSetWaybillState;
    DialogOpenArgs args = SizedOpenArgs(this, 400, 320);
    args.newRecord = true;
    args.SetField("type", state ? "shipping_order_state" : "tms_warehouse");
    // The picker's title is "选择" and its label: "选择运单状态", "选择仓库类型".
    args.SetField("label", state ? "运单状态" : "仓库类型");
    std::unique_ptr<CMyDialog> picker = CreateDialogByName("CSelectConstantDlg", args);
    if (!picker)
        return;
    const INT_PTR result = picker->DoModal();
    // The choice lives in the picker's own record, which is why the picker is created and run here
    // instead of through OpenDialogModal. The code is read before the window is destroyed, and the
    // result is tested only after that, so cancelling cleans up as well.
    const CString code = picker->m_record.GetValue("code");
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    if (result != IDOK || code.IsEmpty())
        return;
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    const std::string department = DialogEnvironment().GetLoginDepartmentId().str();
    // Only ticked rows are taken; the current row does not count by itself. The loop runs over
    // shown positions, but data and ticks are looked up by row id, so each position is translated
    // first.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* row = grid->GetItemData(rowId);
        if (row == nullptr || grid->GetCheck(rowId, 0) == 0)
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", WaybillIdOf(*row));
        item->AddChild(state ? "shipping_order_state" : "site_type", code.str());
        // This is the department of the logged-in user, the same for each item, and not the row's
        // own department_id.
        item->AddChild("department_id", department);
    }
    // With nothing ticked no request is sent and no message appears.
    if (!items->children.empty())
        PostSave(state ? "/api/setRZSOrderState" : "/api/setRZSOrderWarehouse", m_mainListName, &params, 0);
}

// Keeps just the acting rows that carry an error and a positive id, then asks with the number
// kept. If four rows are acted on and two have if_err "1", the question says 2 and two items are
// posted; if none has, the user is not asked at all.
void CRZTMSShippingOrderMgSubDlg::ClearInterfaceErrors()
{
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& row, bool /*current*/) {
        const std::string id = WaybillIdOf(row);
        if (row.GetValue("if_err") == "1" && IsPositiveIntString(id))
            items->AddObject("item")->AddChild("id", id);
    });
    if (items->children.empty())
        return;
    const std::string question =
        CountQuestion("您确认要对选择的%d票运单做清除接口错误操作吗？", items->children.size());
    if (AskYesNo(question.c_str()) == 1)
        PostSave("/api/clearSOrderIFError", m_mainListName, &params, 0);
}

void CRZTMSShippingOrderMgSubDlg::ChooseEWaybillFolder()
{
    const CString folder = BrowseForFolder(this);
    // An empty result leaves the stored folder as it was, so the setting cannot be blanked from
    // here.
    if (!folder.IsEmpty())
        (void)SetConfigValue("e_order_path", folder);
}

void CRZTMSShippingOrderMgSubDlg::PrintBlankDocument()
{
    // Runs in two steps: the first dialog selects a template, and its id, name and type are handed
    // to the print dialog. No waybill field is set, which is what makes the printed form a blank
    // one.
    DialogOpenArgs args = SizedOpenArgs(this, 320, 240);
    CRZTable chosen;
    if (OpenDialogModal("CSelectPrintTempDlg", args, &chosen) != IDOK)
        return;
    DialogOpenArgs print = SizedOpenArgs(this, 400, 340);
    print.SetField("temp_id", chosen.GetValue("id"));
    print.SetField("temp_name", chosen.GetValue("name"));
    print.SetField("temp_type", chosen.GetValue("type"));
    (void)OpenDialogModal("CRZPrintBillDlg", print);
}
