#pragma once
// CRZTMSTOrderExpenseDlg: "订单支出信息", the modal editor of one expense of a T order: the order
// it belongs to (number, kind, customer, route, goods and quantities, read-only) above what is
// paid for it: date, supplier, price type and price, the fee fields and their total. The
// freight follows the price type from the order's quantities; the total is the sum of the fees.

#include "Tavo/tms/fees/OrderExpenseEditor.h"

class CRZTMSTOrderExpenseDlg : public COrderExpenseEditor
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER_EXPENSE";
    static constexpr const char* kOrderTable = "RZ_T_ORDER";

    explicit CRZTMSTOrderExpenseDlg(CWnd* pParentWnd = nullptr);

    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;

    void BuildLayout() override;
    // The fee fields r_total_fee sums: every money field of the expense but the totals.
    void ListTotalSummands();
    // r_freight = r_price x the order's quantity of the price type; nothing for another type,
    // for a form without that quantity, or past 64 bits (said so).
    void CalcFreightByPriceType();

    // The order's quantity of that name, from whichever container shows the summary.
    [[nodiscard]] CString SummaryValue(const char* name) const;
};
