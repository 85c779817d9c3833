#pragma once
// The stand-in's warehouse stock on the record store: the stock rows with the holds, releases,
// qualities, remarks and deletions of initial stock that requests made, the totals by goods
// (FakeServiceStock.cpp), and the stock page's records: the lines stocked in and out, moves,
// modifications of counted stock, unpacks and quality changes (FakeServiceStockRecords.cpp).

#include "tests/support/FakeRecordStore.h"

#include <string>

class CAPPParamItem;

// The answer to a stock path, one request at a time; empty when the path is not one.
[[nodiscard]] std::string StockRowsAnswer(FakeRecordStore& store, const std::string& path,
                                          const CAPPParamItem& params);
// The stock page's record lists and the steps that make and undo them ("/api/modifyStock", a
// count's correction, among them), called by StockRowsAnswer; empty when the path is none of them.
[[nodiscard]] std::string StockRecordAnswer(FakeRecordStore& store, const std::string& path,
                                            const CAPPParamItem& params);
// Whether the stock row meets the conditions of a stock list's request.
[[nodiscard]] bool StockRowPasses(const FakeRecordStore::Record& row, const CAPPParamItem& params);
