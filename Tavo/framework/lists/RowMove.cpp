/*
 * Moves a row and its record between two lists of one dialog. Everything that can refuse the move
 * is looked up and tested before the first change, so a false result leaves both lists untouched.
 * After that the source side is cleared first and the target side filled, with the same record
 * object passing from one container to the other.
 */
#include "Tavo/framework/lists/RowMove.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"

bool MoveSelectedRow(CMyDialog& dialog, const char* from, const char* to)
{
    CControlItem* target = dialog.FindItem(to);
    CMyListCtrl* sourceGrid = ListGridOf(dialog.FindItem(from));
    CMyListCtrl* targetGrid = ListGridOf(target);
    CRZTableContainer* sourceRecords = dialog.FindTableContainer(from);
    CRZTableContainer* targetRecords = dialog.FindTableContainer(to);
    if (sourceGrid == nullptr || targetGrid == nullptr || sourceRecords == nullptr ||
        targetRecords == nullptr)
        return false;
    const int rowId = sourceGrid->GetSelectedItem();
    CRZTable* record = rowId != 0 ? sourceGrid->GetItemData(rowId) : nullptr;
    if (record == nullptr)
        return false;
    // The row goes first, then the record leaves its container without being freed.
    (void)sourceGrid->SetItemData(rowId, nullptr);
    (void)sourceGrid->DeleteItem(rowId);
    sourceRecords->DetachTable(record);
    const int current = targetGrid->GetSelectedItem();
    // The insert position is an index, not a row id. With nothing selected in the target it is -1,
    // which puts the row at the end.
    const int position = current != 0 ? targetGrid->GetRowIndex(current) : -1;
    const int added = item_windows::InsertListRow(*target, record, position);
    if (added != 0)
        (void)targetGrid->SetItemData(added, record);
    targetRecords->AddTable(record);
    return true;
}
