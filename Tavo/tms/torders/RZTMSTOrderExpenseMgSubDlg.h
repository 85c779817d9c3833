#pragma once
// CRZTMSTOrderExpenseMgSubDlg: the T-order expense list (订单支出). One row per expense with its
// order's number, customer and state beside the supplier, price and fees; its rows open the
// expense editor, and its buttons invalidate, delete, verify and unverify expenses.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/tms/torders/GridColumnColours.h"

#include <vector>

class CRZTMSTOrderExpenseMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "t_order_expenses_mg_table";
    static constexpr const char* kLayout = "ui_table_rz_t_order_expense";

    explicit CRZTMSTOrderExpenseMgSubDlg(CWnd* pParentWnd = nullptr);

    // Dates, numbers, parties and price, the money columns of the expense, the collections and
    // the order's parties; names the layout lacks are left out.
    void BuildListColumns(CControlItem* list) override;
    // Row colours by flags and state, the colours of some columns, then the counter marks.
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnColumnsBuilt() override;

    // How often the column colours were worked out: once per set of columns.
    [[nodiscard]] int ColumnColourBuilds() const { return m_columnColours.Builds(); }

  protected:
    DECLARE_MESSAGE_MAP()
    // The first tool the user may use a fifth wider than its caption measures.
    void AdjustLayout(ListLayoutPlan& plan) override;
    // The Excel buttons and 调整界面, 锁定界面 move right together, to 8 px after the tool buttons,
    // where these reach them.
    void AdjustPlacedLayout(const ListLayoutPlan& plan) override;

  private:
    const std::vector<GridColumnColour>& ColumnColours(const CMyListCtrl& grid);
    GridColumnColours m_columnColours;
    std::vector<ToolButtonDef> m_widenedTools;
};
