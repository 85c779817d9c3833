#pragma once
// The warehouse orders' fees, rates, fee items, fee links and storage fees on the record store
// (FakeServiceWmsFees.cpp; answered through FakeService::WmsFeeAnswer).

#include <string>
#include <vector>

class FakeRecordStore;
struct StoreTable;

// The sample rates and fee items, the storage fees and the sample stock orders' fees, as a
// stand-in starts.
void SeedWmsFees(FakeRecordStore& store);
// A field of the stored record of that id; empty when the store holds none.
[[nodiscard]] std::string StoredField(FakeRecordStore& store, const StoreTable& table, const std::string& id,
                                      const char* field);
// Keeps on the stock-in or stock-out order its monthly fee ("monthly"): what its monthly charges
// that are not invalid sum to, which its write-off verifies ("v_monthly").
void KeepWmsOrderMonthlyFee(FakeRecordStore& store, const std::string& orderId);
// The ids of the order's charges (or expenses), in the order they were entered.
[[nodiscard]] std::vector<std::string> WmsOrderFeeIds(FakeRecordStore& store, const std::string& orderId,
                                                      bool expenses);
