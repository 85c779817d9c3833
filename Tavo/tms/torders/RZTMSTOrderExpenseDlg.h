#pragma once
// CRZTMSTOrderExpenseDlg: "订单支出信息", the modal editor of one expense of a T order: the order
// it belongs to (number, kind, customer, route, goods and quantities, read-only) above what is
// paid for it: date, supplier, price type and price, the fee fields and their total. The
// freight follows the price type from the order's quantities; the total is the sum of the fees.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSTOrderExpenseDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER_EXPENSE";
    static constexpr const char* kOrderTable = "RZ_T_ORDER";
    // The debounced lookups tick faster here than in the other editors.
    static constexpr UINT kLookupPeriod = 300;

    explicit CRZTMSTOrderExpenseDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // A new expense of the same order: the order asked for again, the expense's id, supplier
    // and costs emptied, the fees kept.
    void OnNew(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void SaveForm(int code, int id) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;

    // The form: the order's summary (its own container for a new expense) and the expense.
    void BuildLayout();
    // The fee fields r_total_fee sums: every money field of the expense but the totals.
    void ListTotalSummands();
    // r_freight = r_price x the order's quantity of the price type; nothing for another type,
    // for a form without that quantity, or past 64 bits (said so).
    void CalcFreightByPriceType();

    // The order's quantity of that name, from whichever container shows the summary.
    [[nodiscard]] CString SummaryValue(const char* name) const;
    [[nodiscard]] bool SaveInFlight() const { return m_saveInFlight; }

  private:
    bool m_saveInFlight = false;
};
