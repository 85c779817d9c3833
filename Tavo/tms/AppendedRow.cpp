/*
 * Builds a record from the given values, adds it to the list, then selects its row and opens the
 * first cell.
 */
#include "Tavo/tms/AppendedRow.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/RZTable.h"

void AppendRowForTyping(CMyDialog& page, CControlItem* list, const CAPPParamItem& values)
{
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return;
    auto* record = new CRZTable;
    record->LoadFromItem(&values);
    const int rowId = page.AddRecordToList(record, list, -1);
    // Row id 0 means the record was not taken, so it is freed here.
    if (rowId == 0) {
        delete record;
        return;
    }
    grid->SetCurSel(grid->GetRowIndex(rowId));
    grid->EditFirstCell();
}
