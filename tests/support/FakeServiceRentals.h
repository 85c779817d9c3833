#pragma once
// The stand-in's rented-out warehouses and their rent payments on the record store
// (FakeServiceRentals.cpp).

#include <string>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The rentable warehouses and the rent collected for them.
extern const StoreTable kRentWarehouseRecords;
extern const StoreTable kRentRenewalRecords;

// The sample warehouses and renewals, as the service held them before the day began.
void SeedRentals(FakeRecordStore& store);
// The warehouses and renewals; empty when the request is not theirs.
[[nodiscard]] std::string RentalAnswer(FakeService& service, const std::string& path,
                                       const CAPPParamItem& params);
