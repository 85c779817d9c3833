#pragma once
// The stand-in's warehouse side pages on the record store (FakeServiceFrontWarehouses.cpp): the
// front warehouses with their stock, the pallet operations of the warehouses, the sales orders
// of the warehouses and the settlement stock refreshes asked for. Saves keep what they were sent;
// imported rows join the lists; a record the store does not hold, a save without the fields the
// record needs and a step out of order are refused, and a refused request changes nothing.

#include "tests/support/FakeRecordStore.h"

#include <string>
#include <vector>

class CAPPParamItem;

// The answer of a path these records serve; empty for other paths.
[[nodiscard]] std::string FrontWarehousesAnswer(FakeRecordStore& store, const std::string& path,
                                                const CAPPParamItem& params);

using FrontWarehouseRow = FakeRecordStore::Record;
// A front warehouse as kept now, by its code; empty when there is none.
[[nodiscard]] FrontWarehouseRow WmsFrontRow(FakeRecordStore& store, const std::string& frontNumber);
// Every front warehouse kept now, in order.
[[nodiscard]] std::vector<FrontWarehouseRow> WmsFrontRows(FakeRecordStore& store);
// The pallet operations recorded, oldest first (the samples first).
[[nodiscard]] std::vector<FrontWarehouseRow> WmsPalletOpRows(FakeRecordStore& store);
// The start days of the settlement stock refreshes asked for, in order.
[[nodiscard]] std::vector<std::string> WmsDayStockRefreshes(FakeRecordStore& store);
