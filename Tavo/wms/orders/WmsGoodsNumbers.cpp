/*
 * Walks the grid by position and keeps a number when the set first accepts it, so A, B, A gives A,
 * B. Rows without a record are skipped; an empty number counts as a value.
 */
#include "Tavo/wms/orders/WmsGoodsNumbers.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"

#include <string>
#include <unordered_set>

std::vector<CString> GoodsNumbersOnce(const CMyListCtrl& grid)
{
    std::vector<CString> numbers;
    std::unordered_set<std::string> seen;
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        const CRZTable* record = grid.GetItemData(grid.GetRowId(pos));
        if (!record)
            continue;
        const CString number = record->GetValue("number");
        if (seen.insert(number.str()).second)
            numbers.push_back(number);
    }
    return numbers;
}
