#pragma once
// A dispatch line's freight from its price: times its pieces, weight or volume as its price type
// says, the price alone for any other type.

#include "platform/base/WinTypes.h"

class CMyListCtrl;

// The freight of the grid's row with its price read at priceDecimals (the freight has as many);
// false when the product does not fit in 64 bits.
[[nodiscard]] bool LineFreightFromPrice(CMyListCtrl& grid, int rowId, int priceDecimals, INT64& freight);
