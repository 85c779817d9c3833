#pragma once
// The distribution centre's own lists on the record store (FakeServiceDistributionCentre.cpp):
// the receipts of the waybills it received and the second hand-overs it made.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

// The centre's second hand-overs to other carriers, kept apart from the branch's first transfers.
extern const StoreTable kCentreTransferRecords;

// The answer of one of the centre's list paths; empty for other requests.
[[nodiscard]] std::string DistributionCentreAnswer(FakeRecordStore& store, const std::string& path,
                                                   const CAPPParamItem& params);
