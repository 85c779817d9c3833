#pragma once
// The stand-in's fee set-up (FakeServiceFeeSetup.cpp) on the record store: the company's fee
// names as the fee-name page lists, saves, enables, disables and deletes them; the fees bound to
// the order types; and the fee items of the expense types.

#include "tests/support/FakeRecordStore.h"

#include <string>
#include <vector>

class CAPPParamItem;

// The fee names ("is_deactive" their state), the fee items of the expense types (the expense
// sheets' own items among them) and the fees bound to the order types, in order ("iseq").
extern const StoreTable kFeeNameRecords;
extern const StoreTable kFeeItemRecords;
extern const StoreTable kOrderFeeConfigRecords;

// The answer of a fee-name or fee-item request of the pages and editors; empty for other paths.
[[nodiscard]] std::string FeeSetupAnswer(FakeRecordStore& store, const std::string& path,
                                         const CAPPParamItem& params);
// The answer of an order-fee request of the configuration page and its editor; empty for others.
[[nodiscard]] std::string OrderFeeConfigAnswer(FakeRecordStore& store, const std::string& path,
                                               const CAPPParamItem& params);
// The records as the service keeps them now, fields by name.
[[nodiscard]] std::vector<FakeRecordStore::Record> FeeNameRows(FakeRecordStore& store);
[[nodiscard]] std::vector<FakeRecordStore::Record> OrderFeeRows(FakeRecordStore& store);
[[nodiscard]] std::vector<FakeRecordStore::Record> FeeItemRows(FakeRecordStore& store);
