/*
 * Drives several line lists from one class by reading a StockLineListType. The constructor sets up
 * the list's own lines, and OnInitDialog swaps in the order goods source when that mode was chosen
 * before the window was made. OnLayout and BuildListColumns then read the same type for the layout
 * and columns.
 */
#include "Tavo/wms/stockviews/StockLineListPage.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/StockLineListLayout.h"

// Only a reference to the type is kept, so the type must outlive the page.
CStockLineListPage::CStockLineListPage(CWnd* pParentWnd, const StockLineListType& type)
    : CRZWMSInventorySubDlg(pParentWnd), m_type(type)
{
    m_tableName = type.lines.table;
    m_mainListName = type.list;
    m_apiPaths[kPathMainQuery] = type.lines.queryPath;
    m_buttonMargin[0] = 4;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 4;
    m_buttonMargin[3] = 4;
    if (type.queryType != nullptr)
        m_queryType = type.queryType;
}

BOOL CStockLineListPage::OnInitDialog()
{
    // Before the base starts, so that the first query already goes the chosen way.
    if (m_bOrderGoodsQuery && m_type.orderGoods.table != nullptr) {
        // Table, path and query type change together; a mix would query one source as if it were
        // the other.
        m_tableName = m_type.orderGoods.table;
        m_apiPaths[kPathMainQuery] = m_type.orderGoods.queryPath;
        m_queryType = "order";
    }
    return InitRecordList();
}

void CStockLineListPage::BuildListColumns(CControlItem* list)
{
    // Returning early leaves the columns to the layout itself.
    if (m_type.columns.empty())
        return;
    const UITableDef* layout =
        list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* column : m_type.columns)
        (void)AddTableItem(list, layout, column);
}

void CStockLineListPage::OnLayout()
{
    // Must stay the same test as in OnInitDialog, or the grid's layout would not fit the table
    // being queried. A mode set for a type without order goods lines has no effect in either
    // place.
    const bool orderGoods = m_bOrderGoodsQuery && m_type.orderGoods.table != nullptr;
    const char* uiTable = orderGoods ? m_type.orderGoods.uiTable
                                     : KnownUITable(m_type.lines.uiTable, m_type.orderGoods.uiTable);
    (void)LayOutStockLineList(*this, {m_type.list, m_type.caption, uiTable, m_type.dateCaption,
                                      m_type.orderList, m_type.orderType, m_type.warehouseBeforeLocation});
    CRZWMSInventorySubDlg::OnLayout();
}
