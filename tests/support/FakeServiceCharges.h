#pragma once
// The stand-in's receivable charges (FakeServiceCharges.cpp): sample charges of a few warehouse
// customers as records of the store, with the list, the editor's saves, the state steps each
// taking only the charges the service accepts, recalculation and adjustment.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

using ChargeRow = std::map<std::string, std::string>;

extern const StoreTable kChargeRecords;

// The answer of a charge path; empty for other requests (the warehouse order fee lines are
// another table's).
[[nodiscard]] std::string ChargeAnswer(FakeRecordStore& store, const std::string& path,
                                       const CAPPParamItem& params);
// The sample charges, as the service held them before the day began.
void SeedCharges(FakeRecordStore& store);
// A copy of the stored charge, or an empty row.
[[nodiscard]] ChargeRow StoredCharge(FakeRecordStore& store, const std::string& id);
// Marks the charge as reconciled on a bill (billId) or free again (empty).
void AttachCharge(FakeRecordStore& store, const std::string& id, const std::string& billId);
// Adds count copies of the stored charge, each with an id and number of its own, a day apart
// within the charge's month (a customer with many charges of one kind).
void AddChargeCopies(FakeRecordStore& store, const std::string& id, int count);
// Every stored charge, in the order stored.
[[nodiscard]] std::vector<ChargeRow> StoredCharges(FakeRecordStore& store);
