#include "Tavo/finance/payables/RZExpenseItemDlg.h"

namespace
{

const FeeLineField kPayableFields[] = {
    {"bill_no", "edit", 0, FeeLineCell::Left, true, false, 0},
    {"billing_date", "date", 1, FeeLineCell::Left, false, false, 0},
    {"supplier_name", "combo", 2, FeeLineCell::Wide, false, true, 0},
    {"fee_code", "combo", 3, FeeLineCell::Left, false, true, 0},
    {"fee_name", "edit", 3, FeeLineCell::Right, true, false, 0},
    {"uom", "combo", 4, FeeLineCell::Left, true, false, 0},
    {"currency", "combo", 4, FeeLineCell::Right, true, false, 0},
    {"qty", "edit", 5, FeeLineCell::Left, false, false, 0},
    {"rate", "edit", 5, FeeLineCell::Right, false, false, 0},
    {"amount", "edit", 6, FeeLineCell::Left, false, true, 0},
    {"payment_type", "combo", 6, FeeLineCell::Right, true, true, 0},
    {"cash", "edit", 7, FeeLineCell::Left, false, false, 0},
    {"receipt_no", "edit", 7, FeeLineCell::Right, false, false, 0},
    {"adjust_remark", "edit", 8, FeeLineCell::Wide, false, false, 255},
    {"remark", "edit", 9, FeeLineCell::Wide, false, false, 255},
    {"op_name", "edit", 10, FeeLineCell::Wide, true, false, 255},
};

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
    QuerySuppliers("supplier_name");
}
