#include "Tavo/finance/payables/RZExpenseItemDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/charges/FeeLineAmount.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/SysTime.h"

#include <string_view>

namespace
{

constexpr int kPayableCaption = 90;
constexpr int kPayableRow = 32;
constexpr UINT kPayableTextValued = 0x200;
constexpr UINT kPayableColumns = 0x40000;
constexpr COLORREF kPayableRequired = RGB(255, 0, 0);

enum class PayableCell { Left, Right, Wide };

struct PayableField {
    const char* name;
    const char* kind;
    int row;
    PayableCell cell;
    bool readOnly;
    bool required;
    int maxLength;
};

const PayableField kPayableFields[] = {
    {"bill_no", "edit", 0, PayableCell::Left, true, false, 0},
    {"billing_date", "date", 1, PayableCell::Left, false, false, 0},
    {"supplier_name", "combo", 2, PayableCell::Wide, false, true, 0},
    {"fee_code", "combo", 3, PayableCell::Left, false, true, 0},
    {"fee_name", "edit", 3, PayableCell::Right, true, false, 0},
    {"uom", "combo", 4, PayableCell::Left, true, false, 0},
    {"currency", "combo", 4, PayableCell::Right, true, false, 0},
    {"qty", "edit", 5, PayableCell::Left, false, false, 0},
    {"rate", "edit", 5, PayableCell::Right, false, false, 0},
    {"amount", "edit", 6, PayableCell::Left, false, true, 0},
    {"payment_type", "combo", 6, PayableCell::Right, true, true, 0},
    {"cash", "edit", 7, PayableCell::Left, false, false, 0},
    {"receipt_no", "edit", 7, PayableCell::Right, false, false, 0},
    {"adjust_remark", "edit", 8, PayableCell::Wide, false, false, 255},
    {"remark", "edit", 9, PayableCell::Wide, false, false, 255},
    {"op_name", "edit", 10, PayableCell::Wide, true, false, 255},
};

void AddPayableHidden(CControlItem& form, const char* name, const CString& value)
{
    auto* field = new CControlItem;
    field->name = name;
    field->type = "id";
    field->db_type = "id";
    field->value = value;
    if (!form.AddChild(field))
        delete field;
}

CString PayableToday()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString text;
    text.Format("%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
    return text;
}

} // namespace

CRZExpenseItemDlg::CRZExpenseItemDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "费用信息";
    m_tableName = kTable;
    m_apiPaths[0] = "/api/v2/queryExpense";
    m_apiPaths[2] = "/api/v2/insertExpense";
    m_apiPaths[4] = "/api/v2/updateExpense";
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZExpenseItemDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CRZExpenseItemDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    if (args.HasField("id") && !args.newRecord)
        editor->SetRecordId(args.GetField("id"));
    return editor;
}

BOOL CRZExpenseItemDlg::OnInitDialog()
{
    if (m_editNew)
        m_record.SetValue("payment_type", "monthly");
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    QuerySuppliers("supplier_name");
    if (m_editNew) {
        QueryOrderRFees(m_record.GetValue("order_name"), "fee_code");
        if (CControlItem* supplier = FindItemIn(kTable, "supplier_name"); supplier && supplier->window)
            supplier->window->SetFocus();
    } else {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        ReloadRecord(CString());
    }
    UpdateButtons();
    return TRUE;
}

void CRZExpenseItemDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 800;
    const int margin = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 20;
    const int top = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    const int W = (width - 2 * margin) / 2 - kPayableCaption;
    const UITableDef* table = theTableContainer.FindUITable("ui_expense_list");
    auto* form = new CControlItem;
    form->name = kTable;
    form->table_name = kTable;
    form->displayname = "应付费用表";
    form->type = "table";
    form->db_type = "table";
    AddPayableHidden(*form, "id", m_record.GetValue("id"));
    CString department = m_record.GetValue("department_id");
    if (department.IsEmpty())
        department = SessionOrDefaults().departmentId;
    AddPayableHidden(*form, "department_id", department);
    for (const char* name : {"supplier_id", "transaction_id", "transaction_type"})
        AddPayableHidden(*form, name, m_record.GetValue(name));
    for (const PayableField& field : kPayableFields) {
        const std::string_view name = field.name;
        const bool existingFee = name == "fee_code" && !m_editNew;
        auto* item = new CControlItem;
        item->name = field.name;
        const int x = field.cell == PayableCell::Right ? margin + kPayableCaption + W : margin;
        const int valueWidth = field.cell == PayableCell::Wide ? 2 * W + kPayableCaption : W;
        (void)ApplyColumnDef(item, table, field.kind, x, top + field.row * kPayableRow, kPayableCaption, valueWidth,
                             kPayableRow - 4, true);
        if (!item->displayname.IsEmpty() && item->displayname.Right(1) != ":")
            item->displayname += ":";
        item->namealign = kAlignRight;
        if (field.readOnly || existingFee)
            item->fmt |= kPayableTextValued;
        if (field.required)
            item->value_color = kPayableRequired;
        if (field.maxLength > 0)
            item->length = field.maxLength;
        if (name == "fee_code" && m_editNew) {
            item->fmt |= kPayableColumns;
            item->table_code_item_name = "fee_code";
            item->table_descr_item_name = "fee_code";
            item->default_value = "fee_code|fee_name";
        }
        if (name == "supplier_name") {
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
        }
        // The record handed over by the opener shows in the form (a new payable's defaults too).
        if (const CString handed = m_record.GetValue(field.name); !handed.IsEmpty())
            item->value = handed;
        else if (m_editNew) {
            if (name == "billing_date")
                item->value = PayableToday();
            else if (name == "currency")
                item->value = "CNY";
            else if (name == "op_name")
                item->value = SessionOrDefaults().employeeName.IsEmpty() ? SessionOrDefaults().userName
                                                                         : SessionOrDefaults().employeeName;
        }
        if (!form->AddChild(item))
            delete item;
    }
    AddItem(form);
    for (const char* name : {"supplier_name", "fee_code"})
        if (CControlItem* lookup = form->FindItemSz(name); lookup != nullptr && lookup->type == "combo")
            GetOrAddTableContainer(*lookup);
    StyleFormItems(form);
    (void)AddButtonItem("small_button", "选项设置", 1675, margin, top + 13 * kPayableRow, 70, 24);
    AddEditExitButtons(true, false);
}

int CRZExpenseItemDlg::OnCommandId(int code, int id)
{
    if (id == 1675) {
        OpenTableDialog(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZExpenseItemDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    const std::string_view name = item != nullptr ? std::string_view(item->name.str()) : std::string_view();
    if (item != nullptr && FindItemIn(kTable, item->name.str().c_str()) == item) {
        if (name == "qty" || name == "rate")
            UpdateAmount();
        else if (name == "amount")
            CashFollowsAmount();
    }
    CMyOrderDlg::OnItemModified(code, id);
}

void CRZExpenseItemDlg::OnItemChanged(int code, int id)
{
    if (!IsEditing())
        return;
    CControlItem* item = FindItemById(id);
    if (item != nullptr && FindItemIn(kTable, item->name.str().c_str()) == item) {
        const std::string_view name = item->name.str();
        if (name == "fee_code") {
            CMyComboBox* box = item_windows::LiveComboOf(item);
            const int index = box != nullptr ? box->GetCurSel() : -1;
            if (const auto* picked = index >= 0 ? static_cast<const CRZTable*>(box->GetItemData(index)) : nullptr)
                SetItemValue(kTable, "fee_name", picked->GetValue("fee_name"));
        } else if (name == "payment_type") {
            CashFollowsAmount();
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZExpenseItemDlg::UpdateAmount()
{
    const CString rate = GetItemValue(kTable, "rate");
    const CString qty = GetItemValue(kTable, "qty");
    const FeeLineAmount amount = ChargeBaseCharge(rate.GetString(), qty.GetString());
    SetItemValue(kTable, "amount", CString(amount.text.c_str()));
    if (amount.outcome == FeeLineOutcome::Refused)
        (void)ShowWarning("计费数量或费率超出范围，无法计算金额！");
    CashFollowsAmount();
}

void CRZExpenseItemDlg::CashFollowsAmount()
{
    if (GetItemValue(kTable, "payment_type") == "prepay")
        SetItemValue(kTable, "cash", GetItemValue(kTable, "amount"));
}
