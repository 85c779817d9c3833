#include "Tavo/finance/charges/RZChargeDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/finance/charges/FeeLineAmount.h"
#include "Tavo/finance/charges/FeeLineForm.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <string_view>

namespace
{

const FeeLineField kChargeFields[] = {
    {"charge_no", "edit", 0, FeeLineCell::Left, true, false, 0},
    {"rate_no", "edit", 0, FeeLineCell::Right, true, false, 0},
    {"billing_date", "date", 1, FeeLineCell::Left, false, false, 0},
    {"note_number", "edit", 1, FeeLineCell::Right, true, false, 0},
    {"customer_name", "combo", 2, FeeLineCell::Wide, false, false, 0},
    {"fee_code", "combo", 3, FeeLineCell::Left, false, true, 0},
    {"fee_name", "edit", 3, FeeLineCell::Right, true, false, 0},
    {"uom", "combo", 4, FeeLineCell::Left, true, false, 0},
    {"currency", "combo", 4, FeeLineCell::Right, true, false, 0},
    {"qty", "edit", 5, FeeLineCell::Left, false, false, 0},
    {"rate", "edit", 5, FeeLineCell::Right, false, false, 0},
    {"base_charge", "edit", 6, FeeLineCell::Left, false, true, 0},
    {"payment_type", "combo", 6, FeeLineCell::Right, true, true, 0},
    {"cash", "edit", 7, FeeLineCell::Left, false, false, 0},
    {"receipt_no", "edit", 7, FeeLineCell::Right, false, false, 0},
    {"charge_adjust", "edit", 8, FeeLineCell::Left, true, false, 0},
    {"adjust_remark", "edit", 8, FeeLineCell::Right, true, false, 255},
    {"remark", "edit", 9, FeeLineCell::Wide, false, false, 255},
    {"op_name", "edit", 10, FeeLineCell::Wide, true, false, 255},
};

} // namespace

CRZChargeDlg::CRZChargeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpRecordEditor(*this, "费用信息", kTable, "/api/queryCharge", "/api/insertCharge",
                      "/api/updateCharge");
    m_buttonMargin[3] = 50;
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
    BuildFeeLineForm(*this, FeeLineFormSetup{kTable, "ui_charge_list", "应收费用表", "customer_name", "customer_id", kChargeFields, true, true});
}

int CRZChargeDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOptions) {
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
