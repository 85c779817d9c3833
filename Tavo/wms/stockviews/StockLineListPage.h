#pragma once
// CStockLineListPage: the stock page's lists of the goods lines of finished stock-in (入库明细)
// and stock-out (出库明细) orders, one page driven by its row: the lines' table, path and layout,
// or, opened in mode 1, the order goods lines' (for holders of the query right), and the
// columns in the list's own order.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

#include <span>

struct StockLineListSource {
    const char* table;
    const char* queryPath;
    const char* uiTable;
};

struct StockLineListType {
    const char* list;
    // The direction's own lines; the order goods lines' layout stands in where the registry
    // has none of theirs.
    StockLineListSource lines;
    StockLineListSource orderGoods;
    const char* dateCaption;
    bool warehouseBeforeLocation;
    // The columns of the layout in this order; empty: the layout's own.
    std::span<const char* const> columns;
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
