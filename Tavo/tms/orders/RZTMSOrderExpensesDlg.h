#pragma once
// CRZTMSOrderExpensesDlg: "订单支出信息", the modal editor of one expense of a customer order: the
// order's number, type, customer and stations read-only above the supplier, the day and the 23
// cost amounts, whose total follows as the user types. A new expense is inserted once; the id
// the service gives it makes every later save of it an update.

#include "Tavo/tms/fees/OrderExpenseEditor.h"

class CRZTMSOrderExpensesDlg : public COrderExpenseEditor
{
  public:
    static constexpr const char* kTable = "RZ_ORDER_EXPENSE";
    static constexpr const char* kOrderTable = "RZ_ORDER";

    explicit CRZTMSOrderExpensesDlg(CWnd* pParentWnd = nullptr);

    void OnItemModified(int code, int id) override;
    // Only the expense's own fields and its order go: never the order's header shown above.
    void OnSaveItems(CAPPParamItem* request) override;

    void BuildLayout() override;
};
