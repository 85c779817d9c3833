/*
 * Walks the grid's target lines for a save, removes the empty ones afterwards and adds up the
 * quantities. WalkMoveLines sorts rows into those to send and those to remove; the second list is
 * meant for RemoveMoveLines once the request is out. Both lists hold row ids, not positions,
 * because positions shift as rows are deleted.
 */
#include "Tavo/wms/moves/MoveSaveLines.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/Encoding.h"

MoveLinesWalk WalkMoveLines(CMyListCtrl& grid, bool withWarehouse)
{
    MoveLinesWalk walk;
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        const int rowId = grid.GetRowId(pos);
        const MoveLineTexts texts{withWarehouse ? grid.GetItemTextByName(rowId, "warehouse_name") : CString(),
                                  grid.GetItemTextByName(rowId, "to_warehouse_location_code"),
                                  grid.GetItemTextByName(rowId, "quantity")};
        const MoveLineCheck check = CheckMoveLine(texts, withWarehouse);
        // One refused line ends the walk and empties the send list, so a caller must look at
        // refused first.
        if (check.verdict == MoveLineVerdict::Refuse) {
            walk.refused = check.message;
            walk.send.clear();
            return walk;
        }
        if (check.verdict == MoveLineVerdict::Remove)
            walk.removed.push_back(rowId);
        else if (check.verdict == MoveLineVerdict::Send)
            walk.send.push_back({rowId, texts, check.quantity});
    }
    return walk;
}

void RemoveMoveLines(CMyDialog& dialog, CControlItem* list, CMyListCtrl& grid, const std::vector<int>& rows)
{
    for (const int rowId : rows) {
        // A row with a record goes through the dialog, so that the record leaves the list along
        // with its row.
        if (CRZTable* record = grid.GetItemData(rowId); record != nullptr && list != nullptr)
            dialog.RemoveRecordFromList(list, record);
        else
            (void)grid.DeleteItem(rowId);
    }
}

INT64 MoveLinesTotal(CMyListCtrl& grid)
{
    INT64 total = 0;
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        INT64 sum = 0;
        const INT64 quantity =
            ParseFixedPoint(grid.GetItemTextByName(grid.GetRowId(pos), "quantity").str(), 6);
        // An overflow is capped instead of wrapping, which could turn a huge total negative.
        total = FixedCheckedAdd(total, quantity, sum) ? sum : INT64_MAX;
    }
    return total;
}

CString MoveTextUtf8(CString text)
{
    GbkToUtf8(text);
    return text;
}

CString MoveTextGbk(CString text)
{
    Utf8ToGbk(text);
    return text;
}
