#include "Tavo/admin/privileges/RZSetUserPrivilegeDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PrivilegeText.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

namespace
{

// One row per kind of document: the right that shows it, then its 只看 and 只改 boxes.
struct AccountDocumentRow {
    const char* right;
    PrivilegeMaskBox own;
    PrivilegeMaskBox write;
};

const AccountDocumentRow kDocumentRows[] = {
    {"rz_order_mg", {"rz_order", "只看自己开的订单", 0x1}, {"rz_order_w", "只改自己开的订单", 0x10000}},
    {"rz_s_order_mg",
     {"rz_shipping_order", "只看自己开的运单", 0x2},
     {"rz_shipping_order_w", "只改自己开的运单", 0x20000}},
    {"rz_transfer_order_mg",
     {"rz_transfer_order", "只看自己的中转单", 0x4},
     {"rz_transfer_order_w", "只改自己的中转单", 0x40000}},
    {"rz_transport_order_mg",
     {"rz_transport_order", "只看自己的运输单", 0x8},
     {"rz_transport_order_w", "只改自己的运输单", 0x80000}},
    {"rz_drayage_mg",
     {"rz_drayage_order", "只看自己的短驳单", 0x10},
     {"rz_drayage_order_w", "只改自己的短驳单", 0x100000}},
    {"wms_purchase_order_mg",
     {"wms_purchase_order", "只看自己的采购订单", 0x20},
     {"wms_purchase_order_w", "只改自己的采购订单", 0x200000}},
    {"wms_in_order_mg",
     {"wms_in_order", "只看自己的入库单", 0x80},
     {"wms_in_order_w", "只改自己的入库单", 0x800000}},
    {"wms_out_order_mg",
     {"wms_out_order", "只看自己的出库单", 0x40},
     {"wms_out_order_w", "只改自己的出库单", 0x400000}},
    {"wms_sales_order_mg",
     {"wms_sales_order", "只看自己的销售订单", 0x100},
     {"wms_sales_order_w", "只改自己的销售订单", 0x1000000}},
};
const PrivilegeMaskBox kSwitchBox = {"rz_switch_department", "不允许切换网点", 0x80000000u};
const PrivilegeMaskBox kMakeUpBox = {"rz_shipping_order_sp", "允许补单", 0x200};

// The limits, each with the button of its partner list, then the outsourced receiving type.
struct AccountLimit {
    PrivilegeMaskBox box;
    int command;
    const char* button;
};
const AccountLimit kLimits[] = {
    {{"customer_limit", "客户限制", 0x40000000u}, kCmdCustomers, "客户信息"},
    {{"carrier_limit", "承运商限制", 0x2000000u}, kCmdCarriers, "承运商信息"},
    {{"supplier_limit", "供应商限制", 0x20000000u}, kCmdSuppliers, "供应商信息"},
};
const PrivilegeMaskBox kTransferBox = {"is_transfer", "开单收货类型为外包", 0x2000};

constexpr int kAccountRow = 32;
constexpr UINT kAccountReadOnlyEdit = kFmtReadOnly | kFmtFramed;
constexpr UINT kChooseOnlyCombo = kFmtCoded | kFmtReadOnly | kFmtFramed;

} // namespace

CRZSetUserPrivilegeDlg::CRZSetUserPrivilegeDlg(CWnd* pParentWnd)
    : CPrivilegeMaskDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "账号权限设置";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryAccount";
    m_apiPaths[kPathUpdate] = "/api/setUserPrivilege";
    m_buttonMargin[3] = 50;
    m_editModify = 1;
}

BOOL CRZSetUserPrivilegeDlg::OnInitDialog()
{
    BuildLayout();
    CPrivilegeMaskDlg::OnInitDialog();
    const CString user = m_record.GetValue("username");
    if (!user.IsEmpty()) {
        SetItemValue(kTable, "username", user);
        CAPPParamItem params;
        params.AddChild("username", user.str());
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, 1);
    }
    UpdateButtons();
    return TRUE;
}

void CRZSetUserPrivilegeDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    if (FindItem(kTable) != nullptr)
        return;
    const int width = RequestedWidthOr(*this, 400);
    const int k = (width - 80) / 2;
    const int top = m_buttonMargin[1];
    auto* form = NewFormItem(kTable, "table");
    if (CControlItem* user = form->AddItem("username", "用户账号:", "", "string", "edit", 32)) {
        const int left = (width - 210) / 2 - 10;
        user->fmt |= kAccountReadOnlyEdit;
        user->name_rc.SetRect(left, top, left + 70, top + kAccountRow);
        user->value_rc.SetRect(left + 70, top, left + 190, top + kAccountRow);
    }
    const auto box = [&](const PrivilegeMaskBox& account, int x, int y, int w) {
        PlaceBox(*form, account, x, y, w, kAccountRow);
    };
    int y = top + 42;
    for (const AccountDocumentRow& row : kDocumentRows) {
        if (!HasPermission(row.right))
            continue;
        box(row.own, 40, y, k);
        box(row.write, 40 + k, y, k);
        y += kAccountRow;
    }
    box(kSwitchBox, 40, y, k);
    if (HasPermission("rz_s_order_mg"))
        box(kMakeUpBox, 40 + k, y, k);
    y += kAccountRow;
    const UITableDef* accounts = theTableContainer.FindUITable("ui_table_account");
    const int half = (width - 128) / 2;
    auto* limit = new CControlItem;
    limit->name = "date_limit";
    const int next = ApplyColumnDef(limit, accounts, "date", 20, y, 80, half + 8, kAccountRow, false);
    limit->displayname = "日期限制:";
    if (!form->AddChild(limit))
        delete limit;
    auto* kind = new CControlItem;
    kind->name = "date_lt";
    (void)ApplyColumnDef(kind, accounts, "combo", next, y, 0, half, kAccountRow, false);
    kind->displayname.Empty();
    kind->fmt |= kChooseOnlyCombo;
    kind->value = "0";
    if (!form->AddChild(kind))
        delete kind;
    y += kAccountRow;
    const int limitsTop = y;
    for (const AccountLimit& entry : kLimits) {
        box(entry.box, 40, y, 100);
        y += kAccountRow;
    }
    box(kTransferBox, 40, y, half + 100);
    AddItem(form);
    y = limitsTop;
    for (const AccountLimit& entry : kLimits) {
        (void)AddButtonItem("small_button", entry.button, entry.command, 148, y + 4, 80, 24);
        y += kAccountRow;
    }
    AddEditExitButtons(true, false);
}

void CRZSetUserPrivilegeDlg::ForEachBox(const std::function<void(const PrivilegeMaskBox&)>& each) const
{
    for (const AccountDocumentRow& row : kDocumentRows) {
        each(row.own);
        each(row.write);
    }
    each(kSwitchBox);
    each(kMakeUpBox);
    for (const AccountLimit& limit : kLimits)
        each(limit.box);
    each(kTransferBox);
}

void CRZSetUserPrivilegeDlg::ShowRead(const CAPPParamItem& row)
{
    SetItemValue(kTable, "date_lt", CString(row.GetChildValue("date_lt").c_str()));
    SetItemValue(kTable, "date_limit", CString(row.GetChildValue("date_limit").c_str()));
    ResetItemStates();
}

void CRZSetUserPrivilegeDlg::UpdateButtons()
{
    CPrivilegeMaskDlg::UpdateButtons();
    ForEachBox([&](const PrivilegeMaskBox& box) { EnableItem(kTable, box.key, m_loaded ? TRUE : FALSE); });
}

UINT CRZSetUserPrivilegeDlg::MaskFromForm() const
{
    // A box the editing user may not see keeps the bit as read.
    return MaskOverBoxes(m_loadedMask);
}

void CRZSetUserPrivilegeDlg::FillSave(CAPPParamItem& item)
{
    item.AddChild("username", m_record.GetValue("username").str());
    item.AddChild("privileges", PrivilegeTextFromMask(MaskFromForm()));
    item.AddChild("date_lt", GetItemValue(kTable, "date_lt").str());
    item.AddChild("date_limit", GetItemValue(kTable, "date_limit").str());
}

int CRZSetUserPrivilegeDlg::OnCommandId(int code, int id)
{
    const char* type = id == kCmdCustomers   ? "customer"
                       : id == kCmdSuppliers ? "supplier"
                       : id == kCmdCarriers  ? "carrier"
                                             : nullptr;
    if (type == nullptr)
        return CPrivilegeMaskDlg::OnCommandId(code, id);
    DialogOpenArgs args = SizedOpenArgs(this, 600, 500);
    args.SetField("username", m_record.GetValue("username"));
    args.SetField("type", type);
    (void)OpenDialogModal("CRZSetUserCustomerPrivilegeDlg", args);
    return 1;
}
