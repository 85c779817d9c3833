#pragma once
// CRZTMSTOrderMgSubDlg: the T-order page (订单管理). It lists the T orders with a query bar and a
// paged grid, enables the order commands by each order's state, leg states and flags, carries
// the row menu, follows the data events of T orders and transports, polls for new orders when
// the company asks for it, and opens the T-order editor.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/tms/torders/GridColumnColours.h"
#include "platform/windows/Hooks.h"

#include <initializer_list>
#include <vector>

class CMenu;

class CRZTMSTOrderMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    // The main list: also the tag of the list query and of every batch post.
    static constexpr const char* kMainList = "t_order_mg_table";
    // The new-order poll: its timer, period and the tag of its query.
    static constexpr UINT_PTR kPollTimer = 120;
    static constexpr UINT kPollPeriod = 120000;
    static constexpr const char* kPollTag = "new_order_notify";
    // The query row's top, and the caption row of the list under it.
    static constexpr int kQueryTop = 8;
    static constexpr int kListCaptionTop = kQueryTop + 45;

    explicit CRZTMSTOrderMgSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZTMSTOrderMgSubDlg() override;

    BOOL OnInitDialog() override;
    void AddQueryType(CAPPParamItem* params) override;
    void OnRecordChanged(const CString& eventName, CAPPParamItem* row) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    void OnRecordInvalidated(const CString& eventName, CAPPParamItem* row) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // A row the service sent again found through the id index; others as the base takes them.
    void ApplyRowToList(CControlItem* list, CAPPParamItem* row) override;
    int OnCommandId(int code, int id) override;
    // The Excel buttons move right, to 8 px after the tool buttons, where these reach them.
    void AdjustPlacedLayout(const ListLayoutPlan& plan) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnNew(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    void ShowContextMenu(int x, int y) override;
    // A weight typed into the list must be a plain decimal; another text is refused.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;

    // ---- actions on orders ----
    // The order actions of the tool row and row menu; 0 for any other command.
    int OnActionCommand(int id);
    // The acting rows in one of the states, with the current department, after the question
    // ("接收") when one is named.
    void PostOrdersInStates(const char* path, std::initializer_list<const char*> states,
                            const char* question);
    void DoneSelected(CString& text) override;
    void UndoneSelected() override;
    void SubmitOrders();
    // The service rejects the submitted orders of the current department: one item naming only
    // the department, without a question.
    void RejectDepartmentOrders();
    // A keyboard hook on the page's thread that passes every key on; installed once, removed
    // when the page goes.
    bool InstallKeyboardHook();
    static LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
    [[nodiscard]] HHOOK KeyboardHook() const { return m_keyboardHook; }
    // The current order marked or unmarked, after the question.
    void MarkCurrent(bool mark);
    void OpenOrderTaskDlg(bool modeFlag);
    // 入库 and 出库: the warehouse editor opens on a new order of the current purchase or sales
    // order, its customer from the order or, without one, from the customer picker.
    void CreateWmsInOrder();
    void CreateWmsOutOrder();
    void CreateWarehouseOrder(bool stockIn);
    // ---- row colours ----
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnColumnsBuilt() override;
    // A marked order in the marked colours; false (nothing changed) for an unmarked one.
    bool ColorMarkedRow(CMyListCtrl* grid, int rowId, const CRZTable* record);
    // The marked colours, else the checked colours for a ticked row.
    void ColorMarkedOrCheckedRow(CMyListCtrl* grid, int rowId, const CRZTable* record);
    // The state, leg and money columns' own colours on the row.
    void PaintColumnColours(CMyListCtrl* grid, int rowId, const CRZTable* record);
    // How often the column colours were worked out: once per set of columns.
    [[nodiscard]] int ColumnColourBuilds() const { return m_columnColours.Builds(); }
    // The list still shows the order of that id.
    [[nodiscard]] bool HasOrderRow(const CString& id) const;

    // The row menu as it shows for the scope, the current row and the user's rights; false when
    // it cannot be loaded. The pop-up to track is the menu's first sub-menu.
    bool BuildContextMenu(CMenu& menu);

    // Rows formatted since the page was made: what an event costs, counted.
    [[nodiscard]] long long RowsFormatted() const { return m_rowsFormatted; }

  protected:
    DECLARE_MESSAGE_MAP()
    void OnTimer(UINT_PTR nIDEvent);

  private:
    [[nodiscard]] CRZTable* CurrentOrder() const;
    // A modal dialog of the page that needs no row, at its size fitted to the screen.
    void OpenFittedDialog(const char* className, int width, int height);

    long long m_rowsFormatted = 0;
    const std::vector<GridColumnColour>& ColumnColours(const CMyListCtrl& grid);
    GridColumnColours m_columnColours;
    HHOOK m_keyboardHook = nullptr;
};
