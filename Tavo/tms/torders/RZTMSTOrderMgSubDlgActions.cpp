// The T-order page's actions on orders: accept, reject, submit, done and undone, mark and unmark,
// the weights typed into the list, the transport legs and the dispatch dialogs.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/tms/torders/RZTMSTOrderMgSubDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "platform/system/Sync.h"
#include "platform/windows/Hooks.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

namespace
{

constexpr const char* kTOrderAcceptPath = "/api/acceptRZTOrder";
constexpr const char* kTOrderRejectPath = "/api/rejectRZTOrder";
constexpr const char* kTOrderSubmitPath = "/api/submitRZTOrder";
constexpr const char* kTOrderDonePath = "/api/doneRZTOrder";
constexpr const char* kTOrderUndonePath = "/api/undoneRZTOrder";
constexpr const char* kTOrderMarkPath = "/api/markRZTOrder";
constexpr const char* kTOrderUnmarkPath = "/api/unmarkRZTOrder";
constexpr const char* kTOrderDistributionPath = "/api/v1/OrderTask/distribution";
constexpr const char* kTOrderTaskDialog = "CRZTMSTOrderTaskDlg";

// A weight as the list takes it: digits with at most one decimal point, nothing else.
bool IsPlainDecimal(const CString& text)
{
    const std::string digits = text.str();
    bool point = false;
    bool digit = false;
    for (const char c : digits) {
        if (c == '.') {
            if (point)
                return false;
            point = true;
        } else if (IsDigitChar(c)) {
            digit = true;
        } else {
            return false;
        }
    }
    return digit;
}

} // namespace

int CRZTMSTOrderMgSubDlg::OnActionCommand(int id)
{
    switch (id) {
    case kCmdMenuReceive:
        PostOrdersInStates(kTOrderAcceptPath, {"r"}, "接收");
        return 1;
    case kCmdReject:
    case kCmdMenuReject:
        PostRowsInStates(kTOrderRejectPath, "1", "is_submit", CString(), CString());
        return 1;
    case kCmdSubmit:
        SubmitOrders();
        return 1;
    case kCmdDone:
    case kCmdMenuDone: {
        CString unused;
        DoneSelected(unused);
        return 1;
    }
    case kCmdUndone:
    case kCmdMenuUndone:
        UndoneSelected();
        return 1;
    case kCmdMenuSetMark:
        MarkCurrent(true);
        return 1;
    case kCmdMenuClearMark:
        MarkCurrent(false);
        return 1;
    case kCmdPickUp:
        OpenTransportDlg(1, "p");
        return 1;
    case kCmdPickUpBox:
        OpenTransportDlg(1, "pbox");
        return 1;
    case kCmdDeliver:
        OpenTransportDlg(1, "d");
        return 1;
    case kCmdDeliverBox:
        OpenTransportDlg(1, "dbox");
        return 1;
    case kCmdDispatchOrder:
        OpenTransportDlg(1, "m");
        return 1;
    case kCmdDistributionRequest: {
        CAPPParamItem params;
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        (void)PostSave(kTOrderDistributionPath, m_mainListName, &params, 0);
        return 1;
    }
    case kCmdTakeIntoStock:
    case kCmdMenuStockIn:
        CreateWmsInOrder();
        return 1;
    case kCmdTakeOutOfStock:
    case kCmdMenuStockOut:
        CreateWmsOutOrder();
        return 1;
    case kCmdSecondTransfer:
    case kCmdTransfer:
        OpenOrderTaskDlg(id == kCmdTransfer);
        return 1;
    default:
        return 0;
    }
}

void CRZTMSTOrderMgSubDlg::PostOrdersInStates(const char* path, std::initializer_list<const char*> states,
                                              const char* question)
{
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool) {
        const CString state = record.GetValue("tos");
        bool allowed = false;
        for (const char* wanted : states)
            allowed = allowed || state == wanted;
        if (!allowed)
            return;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", record.GetValue("id").str());
        item->AddChild("department_id", department.str());
    });
    if (items->children.empty())
        return;
    if (question != nullptr) {
        // The items are copies: what a reply changes while the question is open does not reach them.
        CString text;
        text.Format("您确认要对所选择的%d条记录进行【%s】操作吗?", static_cast<int>(items->children.size()),
                    question);
        if (AskYesNo(text) != 1)
            return;
    }
    (void)PostSave(path, m_mainListName, &params, 0);
}

void CRZTMSTOrderMgSubDlg::DoneSelected(CString& /*text*/)
{
    PostOrdersInStates(kTOrderDonePath, {"w", "d"}, nullptr);
}

void CRZTMSTOrderMgSubDlg::UndoneSelected()
{
    PostOrdersInStates(kTOrderUndonePath, {"o"}, nullptr);
}

void CRZTMSTOrderMgSubDlg::SubmitOrders()
{
    // Which orders go is the service's decision: the request names only the department.
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)PostSave(kTOrderSubmitPath, m_mainListName, &params, 0);
}

void CRZTMSTOrderMgSubDlg::RejectDepartmentOrders()
{
    // Which orders go back is the service's decision: the request names only the department.
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)PostSave(kTOrderRejectPath, m_mainListName, &params, 0);
}

bool CRZTMSTOrderMgSubDlg::InstallKeyboardHook()
{
    if (m_keyboardHook == nullptr)
        m_keyboardHook = SetWindowsHookEx(WH_KEYBOARD, &CRZTMSTOrderMgSubDlg::KeyboardHookProc, nullptr,
                                          GetCurrentThreadId());
    return m_keyboardHook != nullptr;
}

LRESULT CALLBACK CRZTMSTOrderMgSubDlg::KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CRZTMSTOrderMgSubDlg::MarkCurrent(bool mark)
{
    const CRZTable* row = CurrentOrder();
    if (row == nullptr)
        return;
    const bool marked = std::atoi(row->GetValue("is_marked").str().c_str()) != 0;
    if (marked == mark)
        return;
    // Replies run while the question is open: only the id is kept across it.
    const CString id = row->GetValue("id");
    CString question = mark ? "    标记托运单," : "    取消标记,";
    question +=
        "单号为【" + CString(platform::Utf8ToGbkString(row->GetValue("order_number").str()).c_str()) + "】,";
    question += mark ? "选择【是】标记托运单，【否】退出!" : "选择【是】取消标记，【否】退出!";
    if (AskYesNo(question) != 1)
        return;
    if (!HasOrderRow(id))
        return;
    CAPPParamItem params;
    params.AddChild("items", "")->AddChild("item", "")->AddChild("id", id.str());
    (void)PostSave(mark ? kTOrderMarkPath : kTOrderUnmarkPath, m_mainListName, &params, 0);
}

bool CRZTMSTOrderMgSubDlg::HasOrderRow(const CString& id) const
{
    CMyListCtrl* grid = GridOfList(FindItem(m_mainListName));
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
        if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            record && record->GetValue("id") == id)
            return true;
    return false;
}

void CRZTMSTOrderMgSubDlg::OpenOrderTaskDlg(bool modeFlag)
{
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 740);
    args.newRecord = true;
    args.mode = modeFlag ? 1 : 0;
    (void)OpenDialogModal(kTOrderTaskDialog, args);
}

void CRZTMSTOrderMgSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    if (m_feeEntryMode && grid != nullptr && list->id == static_cast<int>(listId)) {
        const int rowId = GridParamRowId(lParam);
        const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        CRZTable* record = grid->GetItemData(rowId);
        if (column != nullptr && record != nullptr && column->Name() == "f_weight") {
            const CString typed = grid->GetItemTextByName(rowId, "f_weight");
            if (!IsPlainDecimal(typed)) {
                // The cell shows the stored weight again, and the row is not counted as edited.
                (void)grid->SetItemTextByName(rowId, "f_weight", record->GetValue("f_weight"));
                return;
            }
        }
    }
    CRZTMSMainClientSubDlg::OnListRowChanged(listId, lParam);
}
