#pragma once
// The stand-in's quotation editor on the record store (FakeServiceQuotationSaves.cpp): the
// customer, carrier and distribution quotations opened by id, saved with their price ranges and
// their ranges deleted, and the customer quotations the order forms price a road from.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

// The price ranges of each kind, under their quotation's "quotation_id"; the distribution
// quotations (the other two kinds' tables are shared, FakeRecordTables.h).
extern const StoreTable kQuotationRangeRecords;
extern const StoreTable kCarrierQuotationRangeRecords;
extern const StoreTable kDistributionQuotationRangeRecords;
extern const StoreTable kDistributionQuotationRecords;

// The sample price ranges, as the service held them before the day began.
void SeedQuotationSaves(FakeRecordStore& store);
// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string QuotationSaveAnswer(FakeRecordStore& store, const std::string& path,
                                              const CAPPParamItem& params);
