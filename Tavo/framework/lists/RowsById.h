#pragma once

class CAPPParamItem;
class CMyListCtrl;

// Merges a record another dialog changed into the main grid's row that shows it, found through
// the grid's own index of rows by record id, instead of the whole page being queried again.
// Loads the row into the record and rewrites the row's cells. The row, or -1 when the record is
// not shown, was deleted, or its row holds another record now.
[[nodiscard]] int MergeRowById(CMyListCtrl* grid, CAPPParamItem* row);
