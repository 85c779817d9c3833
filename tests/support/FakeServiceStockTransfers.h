#pragma once
// The stand-in's ownership transfers (FakeServiceStockTransfers.cpp): the transfer lines of a
// warehouse, one per stock line, grouped by the batch number the service gives each saved
// transfer. Commands move the lines the service accepts on and answer them.

#include <map>
#include <string>

class CAPPParamItem;

// The answer of a path the transfer book serves; empty for other paths.
[[nodiscard]] std::string StockTransferAnswer(const std::string& path, const CAPPParamItem& params);
void ResetStockTransferBook();
// A transfer line as kept now; empty when there is none (or it was deleted).
[[nodiscard]] std::map<std::string, std::string> StockTransferRow(const std::string& id);
// The number of lines the book holds for the batch.
[[nodiscard]] int StockTransferBatchSize(const std::string& batchNumber);
