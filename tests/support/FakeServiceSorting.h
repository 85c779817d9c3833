#pragma once
// The stand-in's sorting orders (FakeServiceSorting.cpp): a warehouse's sorting orders with
// their goods taken out, sorted and put back. Saves keep what they were sent; each state command
// moves the orders the service accepts on and answers them, an order in another state is left
// as it was and not answered.

#include <map>
#include <string>

class CAPPParamItem;

// The answer of a path the sorting book serves; empty for other paths.
[[nodiscard]] std::string SortingAnswer(const std::string& path, const CAPPParamItem& params);
// Back to the sample orders: each fake service starts from them.
void ResetSortingBook();
// A sorting order as kept now; empty when there is none (or it was deleted).
[[nodiscard]] std::map<std::string, std::string> SortingOrderRow(const std::string& id);
