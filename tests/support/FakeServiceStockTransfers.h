#pragma once
// The stand-in's ownership transfers (FakeServiceStockTransfers.cpp) on the record store: the
// transfer lines of a warehouse, one per stock row, grouped by the batch number the service gives
// each saved transfer. Verifying a line moves its quantity from the giving customer's stock row
// to the receiving customer's row of the same goods, batch and place; undoing it moves it back.

#include "tests/support/FakeRecordStore.h"

#include <string>

class CAPPParamItem;

// The transfer lines: their verification and their invalidation are two life cycles over the
// one table.
extern const StoreTable kStockTransferStates;
extern const StoreTable kStockTransferInvalidations;

// The answer of a transfer path; empty for other paths.
[[nodiscard]] std::string StockTransferAnswer(FakeRecordStore& store, const std::string& path,
                                              const CAPPParamItem& params);
// A transfer line as stored now; empty when there is none (or it was deleted).
[[nodiscard]] FakeRecordStore::Record StockTransferRow(FakeRecordStore& store, const std::string& id);
// The number of lines stored for the batch.
[[nodiscard]] int StockTransferBatchSize(FakeRecordStore& store, const std::string& batchNumber);
