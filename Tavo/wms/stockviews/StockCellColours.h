#pragma once
// The fixed colours of a stock list's key cells, each named column's cells on every row.

#include "Tavo/framework/lists/ListPageDef.h"

#include <span>

class CMyListCtrl;

// Paints the row's cells of the named columns, in the palette's text colour; the first row naming
// a column gives its colour.
void PaintStockCells(CMyListCtrl& grid, int rowId, std::span<const CellColorDef> cells);
