#pragma once
// What the single and the batch stock move share around their save: the walk over the target
// lines through the per-line checks, the removal of empty lines once the move is posted, the
// lines' quantity total, and the texts between the grid (GBK) and the request (UTF-8).

#include "Tavo/wms/moves/MoveLineChecks.h"

#include <vector>

class CControlItem;
class CMyDialog;
class CMyListCtrl;

struct MoveLineToSend {
    int rowId = 0;
    MoveLineTexts texts;
    INT64 quantity = 0;
};

struct MoveLinesWalk {
    std::vector<MoveLineToSend> send;
    std::vector<int> removed;      // lines with neither location nor quantity
    const char* refused = nullptr; // the warning of the first refused line; nothing is sent then
};

// The grid's lines in display order; the warehouse cell ("warehouse_name") is read and checked
// only with withWarehouse.
[[nodiscard]] MoveLinesWalk WalkMoveLines(CMyListCtrl& grid, bool withWarehouse);

// Deletes the lines with their records, after the request that left them out went out.
void RemoveMoveLines(CMyDialog& dialog, CControlItem* list, CMyListCtrl& grid, const std::vector<int>& rows);

// The total of every line's quantity at six decimals; past the range it stays at the largest
// number, which is over any stock.
[[nodiscard]] INT64 MoveLinesTotal(CMyListCtrl& grid);

[[nodiscard]] CString MoveTextUtf8(CString text);
[[nodiscard]] CString MoveTextGbk(CString text);
