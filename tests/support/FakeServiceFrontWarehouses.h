#pragma once
// The stand-in's warehouse side pages (FakeServiceFrontWarehouses.cpp): the front warehouses with
// their stock, the pallet operations of the warehouses, the fees of
// the stock-in and stock-out orders with their verification and closing, and the sales orders of
// the warehouses. Saves keep
// what they were sent; imported rows join the lists; deletion takes only what the service lets go.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeService;

// The answer of a path this book serves; empty for other paths.
[[nodiscard]] std::string FrontWarehousesAnswer(FakeService& service, const std::string& path,
                                             const CAPPParamItem& params);
// Back to the sample records: each fake service starts from them.
void ResetFrontWarehousesBook();

using FrontWarehouseRow = std::map<std::string, std::string>;
// A front warehouse as kept now, by its code; empty when there is none.
[[nodiscard]] FrontWarehouseRow WmsFrontRow(const std::string& frontNumber);
// Every front warehouse kept now, in order.
[[nodiscard]] std::vector<FrontWarehouseRow> WmsFrontRows();
// The pallet operations recorded, oldest first (the samples first).
[[nodiscard]] std::vector<FrontWarehouseRow> WmsPalletOpRows();
// A stock-in or stock-out order of the fee page as kept now, by id; empty when there is none.
[[nodiscard]] FrontWarehouseRow WmsFeeOrderRow(const std::string& id);
// The start days of the settlement stock refreshes asked for, in order.
[[nodiscard]] std::vector<std::string> WmsDayStockRefreshes();
