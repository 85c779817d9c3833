#pragma once
// The colours of a stock move's target line, shared by the single and the batch move: a red line
// where the location and the quantity disagree, else the input columns tinted.

class CMyListCtrl;

// The line's colours from its 移入库位 ("to_warehouse_location_code") and quantity ("quantity").
void PaintMoveLine(CMyListCtrl& grid, int rowId);
