#pragma once
// What the two stock pickers of the stock views share about their rows: a ticked row takes its
// whole stock as its quantity (as packages and loose units where the session counts them), an
// unticked one loses it; and OK hands the rows taken over to the picked goods.

#include <vector>

class CAPPParamItem;
class CMyListCtrl;
class CMyOrderDlg;
class CRZTable;
class CRZTableContainer;

// The packages work out their quantity through the picker.
void FillTickedStockQuantity(CMyOrderDlg& picker, CMyListCtrl& grid, int rowId, CRZTable& record);

// The rows' records leave the list for picked (copies where the list only borrows them), in
// the order given; each also goes to resultTree as an "item" node when there is one.
void HandOverPickedRows(CMyListCtrl& grid, CRZTableContainer& records, const std::vector<int>& rowIds,
                        CRZTableContainer& picked, CAPPParamItem* resultTree);
