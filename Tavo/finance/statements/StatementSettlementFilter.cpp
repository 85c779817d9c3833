/*
 * Rebuilds the grid from the held records: old rows go first, then each record the mode keeps is
 * inserted, bound to its row and formatted.
 */
#include "Tavo/finance/statements/StatementSettlementFilter.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"

void ShowSettlementLines(CMyDialog& dialog, CControlItem& list, CMyListCtrl& grid, CRZTableContainer& lines,
                         const CString& mode)
{
    grid.DeleteAllItems();
    grid.BeginUpdate();
    for (CRZTable* record : lines.Records()) {
        const bool closed = record->GetValue("is_closed") == "1";
        // An unknown or empty mode acts like the open filter, because only "s_all" lets closed
        // lines through besides "s_closed".
        if (mode == "s_closed" ? !closed : (mode != "s_all" && closed))
            continue;
        const int rowId = item_windows::InsertListRow(list, record, -1);
        if (rowId == 0)
            continue;
        grid.SetItemData(rowId, record);
        dialog.FormatRow(&grid, rowId, record);
    }
    grid.EndUpdate();
}
