#include "Tavo/finance/charges/RZChargeDlg.h"

#include "Tavo/schema/registry/ControlItem.h"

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

const FeeLineKind kChargeLine{{CRZChargeDlg::kTable, "ui_charge_list", "应收费用表", "customer_name",
                               "customer_id", kChargeFields, true, true},
                              "/api/queryCharge",
                              "/api/insertCharge",
                              "/api/updateCharge",
                              "base_charge",
                              "计费数量或费率超出范围，无法计算基础费！",
                              false};

} // namespace

CRZChargeDlg::CRZChargeDlg(CWnd* pParentWnd) : CFeeLineDlg(pParentWnd, kChargeLine)
{
}

void CRZChargeDlg::QueryParties()
{
    QueryCustomers("customer_name", CString(), CString());
}

void CRZChargeDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (IsEditing() && item != nullptr && FindItemIn(kTable, item->name.str().c_str()) == item &&
        std::string_view(item->name.str()) == "customer_name") {
        const CString picked = item->GetValue();
        const CString billTo = m_record.GetValue("bill_to_name");
        if (billTo.IsEmpty() || billTo == picked)
            m_record.SetValue("bill_to_name", picked);
    }
    CFeeLineDlg::OnItemChanged(code, id);
}
