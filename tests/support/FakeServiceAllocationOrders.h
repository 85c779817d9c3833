#pragma once
// The warehouse's allocation orders (调拨单) on the record store: their list, its state steps and
// the cancelling of a done order's stock-in.

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to an allocation order path, or to a stock-in cancel of allocation orders; empty
// when the request is not theirs (a stock-in cancel of stock-in orders goes on to those).
[[nodiscard]] std::string AllocationOrderAnswer(FakeRecordStore& store, const std::string& path,
                                                const CAPPParamItem& params);
