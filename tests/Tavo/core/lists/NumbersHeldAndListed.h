#pragma once
// The records of a table the stand-in's books hold, by number, beside the numbers a list shows:
// a list is checked to show what the service holds, whatever samples the books start with,
// rather than against a count of them.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "tests/support/FakeRecordStore.h"

#include <algorithm>
#include <string>
#include <vector>

// The numbers of the records of the table the store holds, less those left out, sorted.
inline std::vector<std::string> HeldNumbers(FakeRecordStore& store, const StoreTable& table,
                                            const std::vector<std::string>& leftOut = {})
{
    std::vector<std::string> numbers;
    for (const FakeRecordStore::Record& record : store.Query(table, {})) {
        const auto number = record.find("number");
        if (number != record.end() &&
            std::find(leftOut.begin(), leftOut.end(), number->second) == leftOut.end())
            numbers.push_back(number->second);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The numbers of the rows the grid lists, sorted.
inline std::vector<std::string> ListedNumbers(CMyListCtrl* grid)
{
    std::vector<std::string> numbers;
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
        if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
            numbers.push_back(record->GetValue("number").str());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
