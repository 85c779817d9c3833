#pragma once
// The data columns of a goods grid: every column from the first one that holds data (the row
// number column, when there is one, is left out), in the grid's order.

#include <vector>

class CMyListCtrl;
class ColumnInfo;

[[nodiscard]] std::vector<ColumnInfo*> GoodsDataColumns(const CMyListCtrl& grid);
