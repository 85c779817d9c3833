#include "Tavo/finance/charges/RZChargeDlg.h"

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

constexpr int kChargeCaption = 90;
constexpr int kChargeRow = 32;
constexpr UINT kChargeTextValued = 0x200;
constexpr UINT kChargeColumns = 0x40000;
constexpr COLORREF kChargeRequired = RGB(255, 0, 0);

enum class ChargeCell { Left, Right, Wide };

struct ChargeField {
    const char* name;
    const char* kind;
    int row;
    ChargeCell cell;
    bool readOnly;
    bool required;
    int maxLength;
};

const ChargeField kChargeFields[] = {
    {"charge_no", "edit", 0, ChargeCell::Left, true, false, 0},
    {"rate_no", "edit", 0, ChargeCell::Right, true, false, 0},
    {"billing_date", "date", 1, ChargeCell::Left, false, false, 0},
    {"note_number", "edit", 1, ChargeCell::Right, true, false, 0},
    {"customer_name", "combo", 2, ChargeCell::Wide, false, false, 0},
    {"fee_code", "combo", 3, ChargeCell::Left, false, true, 0},
    {"fee_name", "edit", 3, ChargeCell::Right, true, false, 0},
    {"uom", "combo", 4, ChargeCell::Left, true, false, 0},
    {"currency", "combo", 4, ChargeCell::Right, true, false, 0},
    {"qty", "edit", 5, ChargeCell::Left, false, false, 0},
    {"rate", "edit", 5, ChargeCell::Right, false, false, 0},
    {"base_charge", "edit", 6, ChargeCell::Left, false, true, 0},
    {"payment_type", "combo", 6, ChargeCell::Right, true, true, 0},
    {"cash", "edit", 7, ChargeCell::Left, false, false, 0},
    {"receipt_no", "edit", 7, ChargeCell::Right, false, false, 0},
    {"charge_adjust", "edit", 8, ChargeCell::Left, true, false, 0},
    {"adjust_remark", "edit", 8, ChargeCell::Right, true, false, 255},
    {"remark", "edit", 9, ChargeCell::Wide, false, false, 255},
    {"op_name", "edit", 10, ChargeCell::Wide, true, false, 255},
};

void AddChargeHidden(CControlItem& form, const char* name, const CString& value)
{
    auto* field = new CControlItem;
    field->name = name;
    field->type = "id";
    field->db_type = "id";
    field->value = value;
    if (!form.AddChild(field))
        delete field;
}

CString ChargeToday()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString text;
    text.Format("%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
    return text;
}

} // namespace

CRZChargeDlg::CRZChargeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "费用信息";
    m_tableName = kTable;
    m_apiPaths[0] = "/api/queryCharge";
    m_apiPaths[2] = "/api/insertCharge";
    m_apiPaths[4] = "/api/updateCharge";
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZChargeDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CRZChargeDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    if (args.HasField("id") && !args.newRecord)
        editor->SetRecordId(args.GetField("id"));
    return editor;
}

BOOL CRZChargeDlg::OnInitDialog()
{
    if (m_editNew)
        m_record.SetValue("payment_type", "monthly");
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (m_editNew) {
        QueryOrderRFees(m_record.GetValue("order_name"), "fee_code");
        QueryCustomers("customer_name", CString(), CString());
        if (CControlItem* customer = FindItemIn(kTable, "customer_name"); customer && customer->window)
            customer->window->SetFocus();
    } else {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        ReloadRecord(CString());
    }
    UpdateButtons();
    return TRUE;
}

void CRZChargeDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 800;
    const int margin = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 20;
    const int top = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    const int W = (width - 2 * margin) / 2 - kChargeCaption;
    const UITableDef* table = theTableContainer.FindUITable("ui_charge_list");
    auto* form = new CControlItem;
    form->name = kTable;
    form->table_name = kTable;
    form->displayname = "应收费用表";
    form->type = "table";
    form->db_type = "table";
    AddChargeHidden(*form, "id", m_record.GetValue("id"));
    CString department = m_record.GetValue("department_id");
    if (department.IsEmpty() && m_editNew)
        department = SessionOrDefaults().departmentId;
    AddChargeHidden(*form, "department_id", department);
    for (const char* name : {"customer_id", "transaction_id", "transaction_type"})
        AddChargeHidden(*form, name, m_record.GetValue(name));
    for (const ChargeField& field : kChargeFields) {
        const std::string_view name = field.name;
        const bool existingFee = name == "fee_code" && !m_editNew;
        auto* item = new CControlItem;
        item->name = field.name;
        const int x = field.cell == ChargeCell::Right ? margin + kChargeCaption + W : margin;
        const int valueWidth = field.cell == ChargeCell::Wide ? 2 * W + kChargeCaption : W;
        (void)ApplyColumnDef(item, table, existingFee ? "edit" : field.kind, x, top + field.row * kChargeRow,
                             kChargeCaption, valueWidth, kChargeRow - 4, true);
        if (!item->displayname.IsEmpty() && item->displayname.Right(1) != ":")
            item->displayname += ":";
        item->namealign = kAlignRight;
        if (field.readOnly || existingFee)
            item->fmt |= kChargeTextValued;
        if (field.required)
            item->value_color = kChargeRequired;
        if (field.maxLength > 0)
            item->length = field.maxLength;
        if (name == "fee_code" && m_editNew) {
            item->fmt |= kChargeColumns;
            item->table_code_item_name = "fee_code";
            item->table_descr_item_name = "fee_code";
            item->default_value = "fee_code|fee_name";
        }
        if (name == "customer_name") {
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
        }
        // The record handed over by the opener shows in the form (a new charge's defaults too).
        if (const CString handed = m_record.GetValue(field.name); !handed.IsEmpty())
            item->value = handed;
        else if (m_editNew) {
            if (name == "billing_date")
                item->value = ChargeToday();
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
    for (const char* name : {"customer_name", "fee_code"})
        if (CControlItem* lookup = form->FindItemSz(name); lookup != nullptr && lookup->type == "combo")
            GetOrAddTableContainer(*lookup);
    StyleFormItems(form);
    (void)AddButtonItem("small_button", "选项设置", 1675, margin, top + 13 * kChargeRow, 70, 24);
    AddEditExitButtons(true, false);
}

int CRZChargeDlg::OnCommandId(int code, int id)
{
    if (id == 1675) {
        OpenTableDialog(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZChargeDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    const std::string_view name = item != nullptr ? std::string_view(item->name.str()) : std::string_view();
    if (item != nullptr && FindItemIn(kTable, item->name.str().c_str()) == item) {
        if (name == "qty" || name == "rate")
            UpdateBaseCharge();
        else if (name == "base_charge")
            CashFollowsBaseCharge();
    }
    CMyOrderDlg::OnItemModified(code, id);
}

void CRZChargeDlg::OnItemChanged(int code, int id)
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
        } else if (name == "customer_name") {
            const CString picked = item->GetValue();
            const CString billTo = m_record.GetValue("bill_to_name");
            if (billTo.IsEmpty() || billTo == picked)
                m_record.SetValue("bill_to_name", picked);
        } else if (name == "payment_type") {
            CashFollowsBaseCharge();
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZChargeDlg::UpdateBaseCharge()
{
    const CString rate = GetItemValue(kTable, "rate");
    const CString qty = GetItemValue(kTable, "qty");
    const FeeLineAmount amount = ChargeBaseCharge(rate.GetString(), qty.GetString());
    SetItemValue(kTable, "base_charge", CString(amount.text.c_str()));
    if (amount.outcome == FeeLineOutcome::Refused)
        (void)ShowWarning("计费数量或费率超出范围，无法计算基础费！");
}

void CRZChargeDlg::CashFollowsBaseCharge()
{
    if (GetItemValue(kTable, "payment_type") == "prepay")
        SetItemValue(kTable, "cash", GetItemValue(kTable, "base_charge"));
}
