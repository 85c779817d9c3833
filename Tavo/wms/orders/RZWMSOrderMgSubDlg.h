#pragma once
// CRZWMSOrderMgSubDlg: the shared base of the warehouse document lists (stock-in, stock-out,
// sorting, e-commerce orders, waves). It adds to the list-page base the order family of the
// page, goods-column query conditions, the buttons and row colours by order state, the
// right-click menu of the stock-in and stock-out lists, the batch actions over the ticked
// orders and the e-commerce order editors the e-commerce list opens through it.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <functional>
#include <list>
#include <memory>
#include <span>

class CMenu;

// Whether the warehouse takes its orders as ASN orders, or entered directly (the in-out type of
// the session: 1 ASN, 0 or none direct, 2 both); and whether the user is the company's own account.
[[nodiscard]] bool TakesAsnOrders();
[[nodiscard]] bool TakesDirectOrders();
[[nodiscard]] bool IsCompanyAccount();
class CRZTableContainer;

class CRZWMSOrderMgSubDlg : public CRZMainClientSubDlg
{
  public:
    // The menu resource whose first pop-up is the grid's context menu.
    static constexpr UINT kContextMenu = 488;

    explicit CRZWMSOrderMgSubDlg(CWnd* pParentWnd);
    // A page described by its def.
    CRZWMSOrderMgSubDlg(CWnd* pParentWnd, const ListPageDef& def);
    ~CRZWMSOrderMgSubDlg() override;

    void AddQueryType(CAPPParamItem* params) override;
    // By the counts of the ticked orders (or the current one) in each state, where the page's def
    // keeps the base's rules (baseButtonRules) or the page has no def; by the tools' rules otherwise.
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
    [[nodiscard]] const std::list<std::unique_ptr<CMyDialog>>& GetOrderEditors() const
    {
        return orderEditors;
    }

    // Commands 33177 to 33180: one note of the kind for every ticked order, handed to the
    // page's batch-print dialog; other ids only make sure the dialog exists.
    void PrintOrderNotes(int commandId);
    // The batch-print dialog of the page, made at the first print; null before or without one.
    [[nodiscard]] CMyDialog* GetPrintDialog() const { return printDialog.get(); }

    // "in", "out", "sort", "transfer" or empty: selects paths, questions and menus.
    CString orderKind;

    // ---- what the stock-in and stock-out pages share ----
    using OrderTest = std::function<bool(const CRZTable& record)>;

  protected:
    // The query bar and the main list of the page's def, made once and placed on every call: the
    // choice of the def's time kinds standing as the date range's caption, the range, the def's
    // query fields (PlaceOrderFields), 查询 and 清除, and the list under them with its caption;
    // every list query carries the page's order family as its order type. The list.
    CControlItem* LayoutOrderQueryBar();
    // The query bar, made once, with the hidden order type every list query carries when one is
    // given.
    CControlItem* OrderBar(const char* orderType);
    // The fields left to right from x in a row at top, h high, each made once, its caption and
    // value widths in the bar's units as its row says (QueryFieldCaptionWidth,
    // QueryFieldValueWidth) and its roomAfter after it; x moves past the last. A row reads kind
    // and length, rightCaption, lookup with lookupKey and lookupShown (the look-up's table, none
    // when null), constantType, flags and notForCustomers; look-ups and flags are set on every
    // pass.
    void PlaceOrderFields(CControlItem& bar, std::span<const QueryFieldDef> fields, int& x, int top, int h,
                          int captionWidth, int valueWidth);
    // The main list of the page's def, made once with the orders' ticks and the def's columns, at
    // (left, y) from then on.
    CControlItem* PlaceOrderList(const char* uiTable, const char* caption, int left, int y);
    // The button row in the list's caption row, of the tools the user may use (ToolShown), each
    // sized for 回单管理 (padded: a fifth wider) and roomAfter before the next; records where the row
    // ends.
    void AddOrderActionButtons(CControlItem* list, std::span<const ToolButtonDef> buttons);
    // The Excel buttons and the layout tools show only right of the end of the action row; on
    // a narrow page they go up to the query bar's row, and with m_toolsOwnRow to a row of their
    // own above the action row. Whether every one of them shows.
    bool ShowExcelButtonsPastActionRow(CControlItem* list);
    // The list's caption row: 调整界面 and 锁定界面, the Excel buttons of that kind (1 export, 3
    // export and import) before the action row or after it, the def's tools as the action row
    // (AddOrderActionButtons), then the Excel buttons and layout tools moved past it
    // (ShowExcelButtonsPastActionRow). Whether every one of them shows.
    bool PlaceOrderCaptionRow(CControlItem* list, int excelKind, bool excelFirst);
    // Posts the ticked orders that pass onChecked (none ticked: the current order when it
    // passes onCurrent) after the question joined from the stored pieces.
    void PostChosenOrders(const OrderTest& onChecked, const OrderTest& onCurrent, const char* oneClosing,
                          const char* severalClosing, const char* path);
    // The session's warehouse to a warehouse-wide path, without a question.
    void PostWarehouseRequest(const char* path);
    // After the question, the storage fees of every order of the warehouse as a long server
    // job followed in the progress dialog.
    void RunStorageFeeJob(const char* question, const char* path);

    // The x where the action row ends; Excel buttons left of it move up to the query bar's row.
    int m_actionRowEnd = 0;
    // Where neither the caption row nor the query bar's row has room for the Excel buttons and
    // the layout tools, the list stands a row lower and they take that row, at its right end.
    bool m_toolsOwnRow = false;
    // The page's batch-print dialog, kept between prints.
    std::unique_ptr<CMyDialog> printDialog;
    // The e-commerce order editors, oldest first; the page is their only owner.
    std::list<std::unique_ptr<CMyDialog>> orderEditors;

  private:
    // Posts the acting rows that pass the test, after the question (a "%d" in it takes the
    // count); nothing is asked or sent when no row passes or the path is empty.
    template <class RowTest> void PostOrders(RowTest test, const char* question, const CString& path);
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
