#pragma once
// The stand-in's arrival cities, staff leave requests and sent messages on the record store
// (FakeServiceCitiesLeaveSms.cpp).

#include <string>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The cities, leave requests and messages of the record store.
extern const StoreTable kCityRecords;
extern const StoreTable kLeaveRecords;
extern const StoreTable kSmsRecords;

// The sample cities, requests and messages, as the service held them before the day began.
void SeedCitiesLeaveSms(FakeRecordStore& store);
// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string CitiesLeaveSmsAnswer(FakeService& service, const std::string& path,
                                               const CAPPParamItem& params);
