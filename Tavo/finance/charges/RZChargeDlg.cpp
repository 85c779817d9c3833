/*
 * Describes the receivable charge to the shared fee-line editor: a table of fields and a
 * FeeLineKind naming the record table, the service paths and the amount field. Layout and amount
 * calculation run in CFeeLineDlg from that data, while the class itself adds the customer query
 * and the bill-to name.
 */
#include "Tavo/finance/charges/RZChargeDlg.h"

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <string_view>

namespace
{

// BuildFeeLineForm places the entries by their row and column. The fee-line editor finds qty,
// rate, payment_type and cash by these exact names, so renaming one here alone cuts it out of the
// calculation.
const FormField kChargeFields[] = {
    {.name = "charge_no", .fmt = kFmtReadOnly},
    {.name = "rate_no", .fmt = kFmtReadOnly, .at = {.column = 1}},
    {.name = "billing_date", .kind = "date", .at = {.row = 1}},
    {.name = "note_number", .fmt = kFmtReadOnly, .at = {.row = 1, .column = 1}},
    {.name = "customer_name", .kind = "combo", .span = 2, .at = {.row = 2}},
    {.name = "fee_code", .kind = "combo", .colour = FieldColour::RequiredValue, .at = {.row = 3}},
    {.name = "fee_name", .fmt = kFmtReadOnly, .at = {.row = 3, .column = 1}},
    {.name = "uom", .kind = "combo", .fmt = kFmtReadOnly, .at = {.row = 4}},
    {.name = "currency", .kind = "combo", .fmt = kFmtReadOnly, .at = {.row = 4, .column = 1}},
    {.name = "qty", .at = {.row = 5}},
    {.name = "rate", .at = {.row = 5, .column = 1}},
    {.name = "base_charge", .colour = FieldColour::RequiredValue, .at = {.row = 6}},
    {.name = "payment_type",
     .kind = "combo",
     .fmt = kFmtReadOnly,
     .colour = FieldColour::RequiredValue,
     .at = {.row = 6, .column = 1}},
    {.name = "cash", .at = {.row = 7}},
    {.name = "receipt_no", .at = {.row = 7, .column = 1}},
    {.name = "charge_adjust", .fmt = kFmtReadOnly, .at = {.row = 8}},
    {.name = "adjust_remark", .fmt = kFmtReadOnly, .at = {.row = 8, .column = 1}, .length = 255},
    {.name = "remark", .span = 2, .at = {.row = 9}, .length = 255},
    {.name = "op_name", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 10}, .length = 255},
};

// The values are positional and follow the struct's order. The two true flags fill an empty
// department from the session only on a new charge and show a saved charge's fee as plain text;
// the closing false asks for customers only when the charge is new.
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
        // The bill-to name has no field in this form, so it is read from and written to the record
        // itself.
        const CString billTo = m_record.GetValue("bill_to_name");
        if (billTo.IsEmpty() || billTo == picked)
            m_record.SetValue("bill_to_name", picked);
    }
    CFeeLineDlg::OnItemChanged(code, id);
}
