#pragma once
// CRZWMSOrderMgSubDlg: the shared base of the warehouse document lists (stock-in, stock-out,
// sorting, e-commerce orders, waves). It adds to the list-page base the order family of the
// page, goods-column query conditions, the buttons and row colours by order state, the
// right-click menu of the stock-in and stock-out lists, the batch actions over the ticked
// orders and the e-commerce order editors the e-commerce list opens through it.

#include "Tavo/framework/RZMainClientSubDlg.h"

#include <list>
#include <memory>

class CMenu;

class CRZWMSOrderMgSubDlg : public CRZMainClientSubDlg
{
  public:
    // The menu resource whose first pop-up is the grid's context menu.
    static constexpr UINT kContextMenu = 488;

    explicit CRZWMSOrderMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSOrderMgSubDlg() override;

    BOOL OnInitDialog() override;
    void AddQueryType(CAPPParamItem* params) override;
    void UpdateButtons() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    void ShowContextMenu(int x, int y) override;

    // ---- batch actions over the ticked orders (or the current one) ----
    virtual void UndoneOrders();
    virtual void DoneOrders();
    virtual void CalcChargeFees();
    virtual void CalcStorageFees();
    void BreakOrders();
    void UnbreakOrders();
    void ClearInterfaceErrors();
    void ClearExpressNumbers();

    // The current row back from invalid, after a question; ticked rows are not looked at.
    void RestoreCurrentOrder();
    // The context menu as it shows for this user and page; false when it cannot be loaded.
    // The pop-up to track is the menu's first sub-menu.
    bool BuildContextMenu(CMenu& menu) const;
    // Mode 1 a new e-commerce order, any other mode the order of the current row.
    void OpenEOrderEditor(int mode);
    [[nodiscard]] const std::list<std::unique_ptr<CMyDialog>>& GetOrderEditors() const { return orderEditors; }

    // "in", "out", "sort", "transfer" or empty: selects paths, questions and menus.
    CString orderKind;

  protected:
    // The e-commerce order editors, oldest first; the page is their only owner.
    std::list<std::unique_ptr<CMyDialog>> orderEditors;

  private:
    // Posts the acting rows that pass the test, after the question (a "%d" in it takes the
    // count); nothing is asked or sent when no row passes or the path is empty.
    template <class RowTest>
    void PostOrders(RowTest test, const char* question, const CString& path);
    // The shown editor of an e-commerce order, sized and raised.
    void ShowOrderEditor(CMyDialog& editor);

    // The colour of each grid column, worked out once per set of columns.
    struct StateColumnPlan;
    struct StatePlanDeleter {
        void operator()(StateColumnPlan* plan) const;
    };
    StateColumnPlan& StatePlanFor(CMyListCtrl* grid);
    std::unique_ptr<StateColumnPlan, StatePlanDeleter> m_statePlan;
};
