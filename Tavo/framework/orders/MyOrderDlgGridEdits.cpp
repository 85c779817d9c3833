// Goods grid edits of entry forms: while the form is editing, a changed goods cell recomputes
// its row and keeps the header's price, the row's taxes and the goods lookup in step.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsGridColumns.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/Encoding.h"

namespace
{

CMyListCtrl* GoodsGridOf(const CControlItem* item)
{
    return item != nullptr ? dynamic_cast<CMyListCtrl*>(item->window) : nullptr;
}

} // namespace

void CMyOrderDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    if (m_changeLock)
        return;
    CControlItem* item = FindItemById(static_cast<int>(listId));
    if (item == nullptr || (!m_editNew && !m_editModify))
        return;
    if (!m_mainListName.IsEmpty() && item->name == m_mainListName) {
        if (item->type != ControlKind::List)
            return;
        RecalcGoodsRow(GoodsGridOf(item), GridParamRowId(lParam), GridParamColumn(lParam));
    }
    CMyDialog::OnListRowChanged(listId, lParam);
}

void CMyOrderDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    if (m_changeLock)
        return;
    CControlItem* item = FindItemById(static_cast<int>(listId));
    if (item == nullptr || (!m_editNew && !m_editModify))
        return;
    CMyListCtrl* grid = GoodsGridOf(item);
    if (grid != nullptr && !m_mainListName.IsEmpty() && item->name == m_mainListName) {
        const int rowId = GridParamRowId(lParam);
        const int columnIndex = GridParamColumn(lParam);
        if (grid->GetItemData(rowId) == nullptr)
            return;
        ColumnInfo* changed = nullptr;
        ColumnInfo* price = nullptr;
        for (ColumnInfo* column : GoodsDataColumns(*grid)) {
            if (column->m_index == columnIndex)
                changed = column;
            if (column->m_item != nullptr && column->Name() == "price")
                price = column;
        }
        const CString name = changed != nullptr && changed->m_item != nullptr ? changed->Name() : CString();
        if (name == "price_type") {
            if (price != nullptr) {
                const bool typed = !grid->GetItemValue(rowId, columnIndex).IsEmpty();
                item_windows::Enable(*price->m_item, typed ? TRUE : FALSE);
                SetItemValue(m_tableName, "price", "");
            }
            SetItemValue(m_tableName, "price_type", "");
            RecalcGoodsRow(grid, rowId, columnIndex);
        } else if (name == "tax_rate") {
            UpdateRowNoTaxFee(grid, rowId);
            UpdateRowTaxFee(grid, rowId);
        } else if (name == "goods_name") {
            CString goodsName = grid->GetItemTextByName(rowId, "goods_name");
            if (!goodsName.IsEmpty()) {
                GbkToUtf8(goodsName);
                QueryGoodsHolder(goodsName);
            }
        }
    }
    // The base treats a changed cell as an edited one; its own handling runs, not this form's
    // row recomputation a second time.
    CMyDialog::OnListRowChanged(listId, lParam);
}

void CMyOrderDlg::CopyWindowToClipboard(int /*code*/, int /*id*/)
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect window;
    GetWindowRect(&window);
    // Without the frame edges, the caption band, and the bottom bar with its margin and the
    // 50 pixels above it.
    const int width = window.Width() - 4;
    const int height = window.Height() - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight - 50;
    (void)CopyRectToClipboard(1, m_captionHeight, width, height);
}
