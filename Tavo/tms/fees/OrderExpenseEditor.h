#pragma once
// COrderExpenseEditor: the modal editor of one expense of an order (a customer order's, a T
// order's): it opens on a new expense of the order, the order's summary asked for, or on a stored
// expense, locked until 修改; 新建 starts another expense of the same order; the fee total follows
// its summands; one save runs at a time, and the id the service gives a new expense is sent with
// every later save of it, so that the save updates it.

#include "Tavo/framework/forms/RZBaseDlg.h"

// The tables and server paths of one kind of order expense.
struct OrderExpenseKind {
    const char* expenseTable;
    const char* orderTable;
    const char* expenseQuery;
    const char* expenseInsert;
    const char* expenseUpdate;
    const char* orderQuery;
    // The kind a new expense's id field is sent as until the service gave it an id ("": unsent).
    const char* newIdKind;
};

class COrderExpenseEditor : public CRZBaseDlg
{
  public:
    // The debounced lookups tick faster here than in the other editors.
    static constexpr UINT kLookupPeriod = 300;

    BOOL OnInitDialog() override;
    // A new expense of the same order: the order asked for again, the expense's id, supplier
    // and business fields emptied, the fees kept.
    void OnNew(int code, int id) override;
    void SaveForm(int code, int id) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;

    // The form: the order's summary (its own container for a new expense) and the expense.
    virtual void BuildLayout() = 0;
    [[nodiscard]] bool SaveInFlight() const { return m_saveInFlight; }

  protected:
    COrderExpenseEditor(CWnd* pParentWnd, const OrderExpenseKind& kind);
    // True when the item is one of the fees r_total_fee sums.
    [[nodiscard]] bool IsTotalSummand(const CControlItem& item) const;

  private:
    const OrderExpenseKind& m_kind;
    bool m_saveInFlight = false;
};
