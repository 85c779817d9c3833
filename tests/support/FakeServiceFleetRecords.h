#pragma once
// The fleet's loading points, gate passes and driver certifications on the record store
// (FakeServiceFleetRecords2.cpp). The dispatch orders and their receipts, the claims, the expense
// lines, the drivers' pay and the violations are the store's too (FakeServiceFleetDispatchChain.h,
// FakeServiceFleetClaimChain.h, FakeServiceFleetExpenseChain.h, FakeServiceFleetViolationChain.h).

#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

extern const StoreTable kLoadingPointRecords;
// The unloading points, each under its loading point ("loading_point_id").
extern const StoreTable kUnloadingPointRecords;
// The outbound orders whose vehicles stand at the gate: may go ("PS"), pending ("PD"), escorted
// ("ES"), gone ("PO").
extern const StoreTable kGatePassRecords;
extern const StoreTable kDriverCertifyRecords;

// The answer of the fee-item and other fleet record paths; empty for other paths.
[[nodiscard]] std::string FleetClaimAnswer(FakeRecordStore& store, const std::string& path,
                                           const CAPPParamItem& params);
// The sample loading points, gate passes and certifications, as the service held them.
void SeedFleetRecords(FakeRecordStore& store);
