#pragma once
// The stock quantities of the stand-in's warehouse as the service reads and writes them: six
// decimals at most, whole quantities written without any; and the change of a stock row's
// quantity that every stock step makes.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "src/numbers/FixedPoint.h"

#include <string>

namespace stock_quantities
{

constexpr int kScale = 6;

inline INT64 Value(const std::string& text)
{
    return ParseFixedPoint(text, kScale);
}

inline std::string Text(INT64 value)
{
    std::string text = FixedToString(value, kScale);
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

inline std::string FieldOf(const FakeRecordStore::Record& row, const char* name)
{
    const auto found = row.find(name);
    return found == row.end() ? std::string() : found->second;
}

// Sets the row's stock; what is free of holds follows it.
inline void SetStock(FakeRecordStore& store, const std::string& rowId, INT64 stock)
{
    const std::optional<FakeRecordStore::Record> row = store.Find(kStockRecords, rowId);
    if (!row)
        return;
    const INT64 hold = Value(FieldOf(*row, "hold_stock"));
    (void)store.Update(kStockRecords, rowId,
                       FakeRecordStore::Record{{"stock", Text(stock)}, {"valid_stock", Text(stock - hold)}});
}

} // namespace stock_quantities
