#pragma once
// The stand-in's sorting orders on the record store (FakeServiceSorting.cpp): a warehouse's
// sorting orders with their goods taken out, sorted and put back. Saves keep what they were
// sent, the number and the states the service's; each state command moves the orders it names
// on, all of them or none: an unknown order, or one in another state, refuses the command.

#include "tests/support/FakeRecordStore.h"

#include <string>

class CAPPParamItem;

// The answer of a path the sorting orders serve; empty for other paths.
[[nodiscard]] std::string SortingAnswer(FakeRecordStore& store, const std::string& path,
                                        const CAPPParamItem& params);
// Back to the sample orders and their lines, as a new stand-in starts.
void ResetSortingOrders(FakeRecordStore& store);
// A sorting order as kept now; empty when there is none (or it was deleted).
[[nodiscard]] FakeRecordStore::Record SortingOrderRow(FakeRecordStore& store, const std::string& id);
