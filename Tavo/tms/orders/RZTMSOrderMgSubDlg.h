#pragma once
// CRZTMSOrderMgSubDlg: 订单管理, the page of customer orders. A query bar, a paged grid, its own
// button row and the row menu "ORDER", both enabled from a census of the rows the user acts on;
// the state actions post at once; orders are verified, unverified, invalidated, deleted and
// turned into waybills (several on the service, one in the waybill editor); the order editor,
// view, expense and income editors open from the current row.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <vector>

class CMenu;
struct DialogOpenArgs;

// What the acting rows hold, counted once for the buttons and the menu.
struct OrderCensus {
    int waitingAccept = 0;
    int accepted = 0;
    int doing = 0;
    int done = 0;
    int rejected = 0;
    int verified = 0;
    int unverified = 0;
    int verifiable = 0;
    int invalid = 0;
};

class CRZTMSOrderMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "rz_order_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_order";
    static constexpr UINT kOrderMenu = 329;

    explicit CRZTMSOrderMgSubDlg(CWnd* pParentWnd = nullptr);

    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // A row the service sent again is found through the id index; others as the base takes them.
    void ApplyRowToList(CControlItem* list, CAPPParamItem* row) override;
    void UpdateButtons() override;
    void ShowContextMenu(int x, int y) override;
    void OnNew(int code, int id) override;
    int OnCommandId(int code, int id) override;

    // The checked visible rows in display order, else the current row.
    [[nodiscard]] std::vector<CRZTable*> ActingRows() const;
    [[nodiscard]] OrderCensus TakeCensus() const;
    // The menu as it shows now; false when it cannot be loaded. The pop-up is its first sub-menu.
    bool BuildContextMenu(CMenu& menu);
    // The acting rows in one of the states ("a|b"), each with id and department, posted at once.
    void PostOrdersInStates(const char* path, const CString& states);
    void VerifyOrders();
    void TranslateOrders();
    // 作废 of the checked rows: only those the button was enabled for (rejected), after the question.
    void InvalidateRejected();
    void OpenIncomeEditor();
    void OpenExpenseEditor();
    [[nodiscard]] bool CheckStockIn() const;
    [[nodiscard]] bool CheckStockOut() const;
    // 入库 and 出库: the current order's stock-in or stock-out order in the warehouse editor.
    void CreateWarehouseOrder(bool stockIn);
    // Rows formatted since the page was made: what an event costs, counted.
    [[nodiscard]] long long RowsFormatted() const { return m_rowsFormatted; }

  private:
    [[nodiscard]] CRZTable* CurrentOrder() const;
    void OpenFittedEditor(const char* className, int width, int height, DialogOpenArgs& args);

    long long m_rowsFormatted = 0;
};
