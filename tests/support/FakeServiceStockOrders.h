#pragma once
// The stand-in's stock-in and stock-out orders, their goods lines and the stock rows they move,
// all in the record store: a saved order keeps its lines, 入库 raises the stock row of each line
// (its customer, warehouse, goods, batch and location) and 出库 lowers it, refused below zero;
// the lists, the editors, the stock pages and 进出库费 read the same records.

#include <string>
#include <vector>

class CAPPParamItem;
class FakeService;

// The answer to a path of the stock orders or of their goods lines; empty for other paths.
[[nodiscard]] std::string StockOrderAnswer(FakeService& service, const std::string& path,
                                           const CAPPParamItem& params);
// 补全入库单's step of the stock-in orders named: each under way (入库中) takes 入库, its goods
// lines raising the stock as 入库 does; all of them or none. Answers the orders as kept now.
[[nodiscard]] std::string CompleteStockInOrders(FakeService& service, const std::vector<std::string>& ids);
