// The account page's commands: the pickers and dialogs it opens for the current account and the
// requests it posts. Every request names the account by its user name; the service decides
// each, and its reply comes back to the row of that user name.

#include "Tavo/admin/accounts/RZAccountMgSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/pickers/SelectEmployeeDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

// What binding an account to a customer, a carrier or a scanner picks and posts.
struct PickedBinding {
    const char* picker;
    int width;
    int height;
    const char* pickedField;
    const char* postedField;
    // The picked value must be a real id; otherwise any text but none.
    bool positiveId;
    const char* refusal;
    const char* path;
};

namespace
{

// clang-format off
constexpr PickedBinding kCustomerBinding{.picker = "CWarehouseSelectCustomDlg", .width = 800, .height = 520, .pickedField = "id", .postedField = "customer_id", .positiveId = true, .refusal = "客户信息选择错误，请选择正确的客户！", .path = "/api/bindCustomer"};
constexpr PickedBinding kCarrierBinding{.picker = "CRZSelectCarrierDlg", .width = 800, .height = 520, .pickedField = "id", .postedField = "carrier_id", .positiveId = true, .refusal = "承运商信息选择错误，请选择正确的承运商！", .path = "/api/bindCarrier"};
constexpr PickedBinding kScannerBinding{.picker = "CRZSelectScannerDlg", .width = 400, .height = 400, .pickedField = "scanner_name", .postedField = "scanner_name", .positiveId = false, .refusal = "扫码枪信息选择错误，请选择正确的扫码枪！", .path = "/api/bindScanner"};
// clang-format on

} // namespace

int CRZAccountMgSubDlg::OnCommandId(int code, int id)
{
    // A command may come from a key or a post, not only from a button shown to holders of its
    // right: the right is checked here too, before the page acts on it.
    if (Def() != nullptr && ToolRefused(Def()->tools, id))
        return 1;
    switch (id) {
    case kCmdBindDevice:
    case kCmdUnbindDevice:
    case kCmdBindCustomer:
    case kCmdUnbindCustomer:
    case kCmdBindCarrier:
    case kCmdUnbindCarrier:
    case kCmdBindScanner:
    case kCmdUnbindScanner:
    case kCmdEnable:
    case kCmdDisable:
    case kCmdResetPassword:
    case kCmdSetRole:
    case kCmdSetUserType:
    case kCmdSetBranches:
    case kCmdSetPrivileges:
        break;
    default:
        return CMyDialog::OnCommandId(code, id);
    }
    const CRZTable* current = GetCurrentRecord(FindItem(kList));
    if (current == nullptr)
        return 1;
    // A copy: a reply may refill the list while a dialog of the command is open.
    CRZTable row;
    row.CopyFrom(*current);
    const CString userName = row.GetValue("username");
    switch (id) {
    case kCmdBindDevice:
        BindEmployee(row);
        break;
    case kCmdUnbindDevice:
        if (!userName.IsEmpty() && AskYesNo("您确认要解绑该账号所绑定的员工吗？") == 1)
            PostAccount("/api/unbindEmployee", userName);
        break;
    case kCmdBindCustomer:
        BindPicked(row, kCustomerBinding);
        break;
    case kCmdUnbindCustomer:
        if (!userName.IsEmpty() && AskYesNo("您确认要解绑该账号所绑定的客户吗？") == 1)
            PostAccount("/api/unbindCustomer", userName);
        break;
    case kCmdBindCarrier:
        BindPicked(row, kCarrierBinding);
        break;
    case kCmdUnbindCarrier:
        if (!userName.IsEmpty() && AskYesNo("您确认要解绑该账号所绑定的承运商吗？") == 1)
            PostAccount("/api/unbindCarrier", userName);
        break;
    case kCmdBindScanner:
        BindPicked(row, kScannerBinding);
        break;
    case kCmdUnbindScanner:
        if (row.GetValue("scanner_name").IsEmpty())
            (void)ShowWarning("该账号还没有绑定扫码枪！");
        else if (AskYesNo("您确认要对该账号解绑扫码设备吗?") == 1)
            PostAccount("/api/unbindScanner", userName);
        break;
    case kCmdEnable:
        PostAccount("/api/enableAccount", userName);
        break;
    case kCmdDisable:
        PostAccount("/api/disableAccount", userName);
        break;
    case kCmdResetPassword:
        OpenAccountDialog("CChangePasswordDlg", row, 350, 260, 1);
        break;
    case kCmdSetRole:
        OpenAccountDialog("CChangeRoleDlg", row, 350, 260, 0);
        break;
    case kCmdSetUserType:
        OpenAccountDialog("CChangeUserType", row, 350, 260, 0);
        break;
    case kCmdSetBranches:
        OpenAccountDialog("CAdminAccountRelateDepartmentDlg", row, 400, 500, 0);
        break;
    default:
        OpenAccountDialog("CRZSetUserPrivilegeDlg", row, 400, 450, 0);
        break;
    }
    return 1;
}

void CRZAccountMgSubDlg::PostAccount(const char* path, const CString& userName, const char* field,
                                     const CString& value)
{
    if (userName.IsEmpty())
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddObject("item");
    item->AddChild("username", userName.str());
    if (field != nullptr)
        item->AddChild(field, value.str());
    (void)PostSave(path, kList, &params, 0);
}

void CRZAccountMgSubDlg::OpenAccountDialog(const char* className, const CRZTable& row, int width, int height,
                                           int mode)
{
    DialogOpenArgs args = FittedOpenArgs(*this, width, height);
    args.mode = mode;
    args.SetField("username", row.GetValue("username"));
    (void)OpenDialogModal(className, args);
}

void CRZAccountMgSubDlg::BindEmployee(const CRZTable& row)
{
    CSelectEmployeeDlg picker(this);
    const CSize size = FitSizeToScreen(800, 600);
    picker.SetDialogSize(size.cx, size.cy);
    if (picker.DoModal() != IDOK)
        return;
    // The highlighted employee, and only a real one: an empty pick would bind nobody.
    const CString employeeId = picker.selected_record.GetValue("id");
    if (!IsPositiveIntString(employeeId.str())) {
        (void)ShowWarning("员工信息选择错误，请选择正确的员工！");
        return;
    }
    PostAccount("/api/bindEmployee", row.GetValue("username"), "employee_id", employeeId);
}

void CRZAccountMgSubDlg::BindPicked(const CRZTable& row, const PickedBinding& binding)
{
    DialogOpenArgs args = SizedOpenArgs(this, binding.width, binding.height);
    CRZTable chosen;
    if (OpenDialogModal(binding.picker, args, &chosen) != IDOK)
        return;
    const CString value = chosen.GetValue(binding.pickedField);
    if (binding.positiveId ? !IsPositiveIntString(value.str()) : value.IsEmpty()) {
        (void)ShowWarning(binding.refusal);
        return;
    }
    PostAccount(binding.path, row.GetValue("username"), binding.postedField, value);
}
