#pragma once
// The rows an action over a list works on: with any row ticked, the ticked visible rows that
// carry a record, in display order; with none ticked, the list's current row.

#include <functional>

class CControlItem;
class CMyDialog;
class CMyListCtrl;
class CRZTable;

// Calls visit for each acting row (current: it stands in for ticked rows). False, with no
// call, when the list has no grid window.
bool ForEachActingRow(const CMyDialog& dialog, CControlItem* list,
                      const std::function<void(const CRZTable& record, bool current)>& visit);
// The row's check cell is ticked (a row counts no ticked cell, its check mark is stale).
[[nodiscard]] bool IsRowTicked(const CMyListCtrl& grid, int rowId);
// The grid window of a list item; null when it has none.
[[nodiscard]] CMyListCtrl* GridOfList(const CControlItem* list);
