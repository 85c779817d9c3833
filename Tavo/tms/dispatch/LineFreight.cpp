/*
 * Works out a line's freight from its grid texts in fixed-point integers, without floating-point
 * rounding.
 */
#include "Tavo/tms/dispatch/LineFreight.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "src/numbers/FixedPoint.h"

#include <cstdlib>

bool LineFreightFromPrice(CMyListCtrl& grid, int rowId, int priceDecimals, INT64& freight)
{
    const INT64 price = ParseFixedPoint(grid.GetItemTextByName(rowId, "r_price").str(), priceDecimals);
    const CString type = grid.GetItemValueByName(rowId, "r_price_type");
    freight = price;
    if (type == "piece") {
        const INT64 pieces =
            std::strtoll(grid.GetItemTextByName(rowId, "r_piece").str().c_str(), nullptr, 10);
        return FixedCheckedMul(pieces, price, freight);
    }
    if (type == "weight" || type == "volume") {
        const char* quantity = type == "weight" ? "r_weight" : "r_volume";
        // Quantities carry six decimals, which the scaling removes again: 2.5 is 2500000, times a
        // price of 1000 (10.00 at two decimals), scaled down gives 2500, or 25.00.
        return FixedCheckedMulScaleDown(ParseFixedPoint(grid.GetItemTextByName(rowId, quantity).str(), 6),
                                        price, 6, freight);
    }
    return true;
}
