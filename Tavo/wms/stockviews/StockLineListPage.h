#pragma once
// CStockLineListPage: the stock page's lists of goods lines, one page driven by its row: the
// lines of finished stock-in (入库明细), stock-out (出库明细) and both (进出库明细) orders, and the
// moves (移库记录); the lines' table, path and layout, or, for the stock-in and stock-out lists
// opened in mode 1, the order goods lines' (for holders of the query right), and the columns in
// the list's own order.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

#include <span>

struct StockLineListSource {
    const char* table;
    const char* queryPath;
    const char* uiTable;
};

struct StockLineListType {
    const char* list;
    const char* caption;
    // The list's own lines; the order goods lines' layout stands in where the registry has none
    // of theirs. No order goods lines (a null table): the list has no second form.
    StockLineListSource lines;
    StockLineListSource orderGoods;
    const char* dateCaption;
    bool warehouseBeforeLocation;
    // The columns of the layout in this order; empty: the layout's own.
    std::span<const char* const> columns;
    // Finished orders' lines on two rows of the bar; false: the moves' one row.
    bool orderList = true;
    // The direction choice of the lines of both directions.
    bool orderType = false;
    // The query type the lines are asked by from the start; null: the page's usual one.
    const char* queryType = nullptr;
};

class CStockLineListPage : public CRZWMSInventorySubDlg
{
  public:
    CStockLineListPage(CWnd* pParentWnd, const StockLineListType& type);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;

    // Set before the window is made: the order goods lines instead of the direction's own.
    bool m_bOrderGoodsQuery = false;

  private:
    const StockLineListType& m_type;
};
