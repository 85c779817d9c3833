#pragma once
// The goods an order's grid holds, by number: what its rate queries ask for.

#include "platform/base/CString.h"

#include <vector>

class CMyListCtrl;

// The goods numbers of the grid's rows, each once, in row order.
[[nodiscard]] std::vector<CString> GoodsNumbersOnce(const CMyListCtrl& grid);
