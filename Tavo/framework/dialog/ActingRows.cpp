#include "Tavo/framework/dialog/ActingRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

CMyListCtrl* GridOfList(const CControlItem* list)
{
    auto* grid = list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    return grid && grid->GetSafeHwnd() ? grid : nullptr;
}

bool ForEachActingRow(const CMyDialog& dialog, CControlItem* list,
                      const std::function<void(const CRZTable& record, bool current)>& visit)
{
    CMyListCtrl* grid = GridOfList(list);
    if (!grid)
        return false;
    if (grid->GetCheckedCount() < 1) {
        if (const CRZTable* current = dialog.GetCurrentRecord(list))
            visit(*current, true);
        return true;
    }
    const int shown = grid->GetItemCount();
    for (int pos = 0; pos < shown; ++pos) {
        const RowInfo* row = grid->GetRowAt(pos);
        if (!row || !IsRowTicked(*grid, row->m_id))
            continue;
        if (const CRZTable* record = grid->GetItemData(row->m_id))
            visit(*record, false);
    }
    return true;
}

bool IsRowTicked(const CMyListCtrl& grid, int rowId)
{
    // A row without any ticked cell cannot have its check cell ticked.
    const RowInfo* row = grid.FindRow(rowId);
    return row != nullptr && row->m_checkedCount > 0 && grid.GetCheck(rowId, 0) != 0;
}
