#pragma once
// The warehouse master data on the record store (FakeServiceGoods.cpp): goods, goods categories,
// storage locations, warehouses and their staff, each a table started from its samples, with
// what the requests changed. Tables are named as the program's requests name them ("WMS_GOODS",
// "WMS_LOCATION", "WAREHOUSE" ...).

#include "tests/support/FakeRecordStore.h"

#include <cstddef>
#include <string>
#include <vector>

class CAPPParamItem;

// The answer to one of its paths; empty for other paths.
[[nodiscard]] std::string WmsMasterAnswer(FakeRecordStore& store, const std::string& path,
                                          const CAPPParamItem& params);
// The goods master's samples beside the goods list's in the one goods table, as a stand-in starts.
void SeedWmsMasterGoods(FakeRecordStore& store);
// The record of that table and id as kept now; empty when there is none.
[[nodiscard]] FakeRecordStore::Record WmsMasterRecord(FakeRecordStore& store, const std::string& table,
                                                      const std::string& id);
// The records of the table whose field holds the value.
[[nodiscard]] std::vector<FakeRecordStore::Record> WmsMasterRecords(FakeRecordStore& store,
                                                                    const std::string& table,
                                                                    const std::string& field,
                                                                    const std::string& value);
[[nodiscard]] std::size_t WmsMasterRecordCount(FakeRecordStore& store, const std::string& table);
