#pragma once
// The parts the stock pages of the purchase-sales-stock ledger share: the query bar's customer
// and warehouse combos, the places of the bar, the list and its caption row, and the plain grid.

#include "Tavo/pss/common/PssPageParts.h"

#include <cstddef>

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;

// The bar starts at the top margin; the list lies 45 + 20 px below the bar's top.
inline constexpr int kPssStockLeft = 4;
inline constexpr int kPssStockBarTop = 0;
inline constexpr int kPssStockListTop = kPssStockBarTop + 45 + 20;
inline constexpr int kPssStockCaptionTop = kPssStockListTop - kPssCaptionRow;

// "客户:" over the customer list of the framework (sends the name shown): Lw/2 and 1.5 x Fw.
void PlacePssStockCustomer(CMyDialog& page, CControlItem& bar, int& x, const PssBarUnits& units);
// "仓库:" with the session's warehouses, only when the session keeps several.
void PlacePssStockWarehouse(CMyDialog& page, CControlItem& bar, int& x, int captionWidth, int valueWidth);
// A drop-down of code/text entries, the first chosen, no typing; it sends the chosen code.
void PlacePssStockChoice(CMyDialog& page, CControlItem& bar, const char* name, const char* caption,
                         const char* const (*entries)[2], std::size_t count, int& x, int captionWidth,
                         int valueWidth);
// No ruled filler rows below the last row; the grid redrawn.
void UsePlainPssStockGrid(CRZMainClientSubDlg& page);
