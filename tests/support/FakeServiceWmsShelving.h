#pragma once
// The stock the goods items of a warehouse order moved on the shelf (FakeServiceWmsGrids.cpp),
// which the order's stock-in or stock-out confirms without moving it again
// (FakeServiceStockOrders.cpp).

#include "tests/support/FakeRecordStore.h"

#include "src/numbers/FixedPoint.h"

#include <string>
#include <vector>

// One share of goods a put-away put on a stock row, or a take-off took off one.
struct ShelvedStock {
    std::string number; // the goods
    std::string rowId;  // the stock row
    INT64 quantity = 0; // six decimals
};

// What the order's items on the shelf moved: for a stock-in order the rows its put-aways raised,
// for a stock-out order the rows its take-offs lowered, in the order of the items and their
// lines. An item shelved before the day keeps no lines and counts for nothing.
[[nodiscard]] std::vector<ShelvedStock> ShelvedStockOf(FakeRecordStore& store, const StoreTable& orders,
                                                       const std::string& orderId);
