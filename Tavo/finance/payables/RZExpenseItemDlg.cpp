/*
 * Describes the payable editor as data: a table of form fields and a FeeLineKind with the table,
 * texts and API paths. The fee line base dialog receives that description in the constructor and
 * works from it; the one behaviour added here is the lookup of suppliers.
 */
#include "Tavo/finance/payables/RZExpenseItemDlg.h"

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"

namespace
{

// Row and column place each field, and those left out count as 0, so bill_no stands at the top
// left. A span of 2 takes both columns, which is why such a field has its row to itself.
const FormField kPayableFields[] = {
    {.name = "bill_no", .fmt = kFmtReadOnly},
    {.name = "billing_date", .kind = "date", .at = {.row = 1}},
    {.name = "supplier_name",
     .kind = "combo",
     .span = 2,
     .colour = FieldColour::RequiredValue,
     .at = {.row = 2}},
    {.name = "fee_code", .kind = "combo", .colour = FieldColour::RequiredValue, .at = {.row = 3}},
    {.name = "fee_name", .fmt = kFmtReadOnly, .at = {.row = 3, .column = 1}},
    {.name = "uom", .kind = "combo", .fmt = kFmtReadOnly, .at = {.row = 4}},
    {.name = "currency", .kind = "combo", .fmt = kFmtReadOnly, .at = {.row = 4, .column = 1}},
    {.name = "qty", .at = {.row = 5}},
    {.name = "rate", .at = {.row = 5, .column = 1}},
    {.name = "amount", .colour = FieldColour::RequiredValue, .at = {.row = 6}},
    {.name = "payment_type",
     .kind = "combo",
     .fmt = kFmtReadOnly,
     .colour = FieldColour::RequiredValue,
     .at = {.row = 6, .column = 1}},
    {.name = "cash", .at = {.row = 7}},
    {.name = "receipt_no", .at = {.row = 7, .column = 1}},
    {.name = "adjust_remark", .span = 2, .at = {.row = 8}, .length = 255},
    {.name = "remark", .span = 2, .at = {.row = 9}, .length = 255},
    {.name = "op_name", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 10}, .length = 255},
};

// Points at kPayableFields, so both must live as long as any open dialog; at namespace scope they
// do.
const FeeLineKind kPayableLine{{CRZExpenseItemDlg::kTable, "ui_expense_list", "应付费用表", "supplier_name",
                                "supplier_id", kPayableFields, false, false},
                               "/api/v2/queryExpense",
                               "/api/v2/insertExpense",
                               "/api/v2/updateExpense",
                               "amount",
                               "计费数量或费率超出范围，无法计算金额！",
                               true};

} // namespace

CRZExpenseItemDlg::CRZExpenseItemDlg(CWnd* pParentWnd) : CFeeLineDlg(pParentWnd, kPayableLine)
{
}

void CRZExpenseItemDlg::QueryParties()
{
    // Names the same supplier_name field as the form table and kPayableLine; a rename has to reach
    // all three.
    QuerySuppliers("supplier_name");
}
