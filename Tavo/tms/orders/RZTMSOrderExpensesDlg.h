#pragma once
// CRZTMSOrderExpensesDlg: "订单支出信息", the modal editor of one expense of a customer order: the
// order's number, type, customer and stations read-only above the supplier, the day and the 23
// cost amounts, whose total follows as the user types. A new expense is inserted once; the id
// the service gives it makes every later save of it an update.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSOrderExpensesDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_ORDER_EXPENSE";
    static constexpr const char* kOrderTable = "RZ_ORDER";
    static constexpr UINT kLookupPeriod = 300;

    explicit CRZTMSOrderExpensesDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // A new expense of the same order: its id, supplier and business fields emptied, the order
    // asked for again; the cost amounts stay.
    void OnNew(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void SaveForm(int code, int id) override;
    // Only the expense's own fields and its order go: never the order's header shown above.
    void OnSaveItems(CAPPParamItem* request) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;

    void BuildLayout();
    [[nodiscard]] bool SaveInFlight() const { return m_saveInFlight; }

  protected:
    DECLARE_MESSAGE_MAP()
    void OnTimer(UINT_PTR nIDEvent);

  private:
    bool m_saveInFlight = false;
};
