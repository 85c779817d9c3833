#pragma once
// The stand-in's account sets (FakeServiceAccountSets.cpp) on the record store: the money
// accounts of the sample branch, entered, changed, started, stopped, deleted and given users as
// the service keeps them.

#include "tests/support/FakeRecordStore.h"

#include <string>
#include <vector>

class CAPPParamItem;

// The account sets ("is_stoped": "0" in use, "1" stopped) and the users each is given.
extern const StoreTable kAccountSetRecords;
extern const StoreTable kAccountSetUserRecords;

// The answer of an account-set path; empty for other paths.
[[nodiscard]] std::string AccountSetAnswer(FakeRecordStore& store, const std::string& path,
                                           const CAPPParamItem& params);
// The stored set of that id, or an empty row.
[[nodiscard]] FakeRecordStore::Record AccountSetRow(FakeRecordStore& store, const std::string& id);
// How many stored sets carry that number.
[[nodiscard]] int AccountSetsNumbered(FakeRecordStore& store, const std::string& number);
// The user names the set was given during the day, in the order given.
[[nodiscard]] std::vector<std::string> AccountSetUsers(FakeRecordStore& store, const std::string& id);
// The sample sets again, as at the start of the day.
void AccountSetBookReset(FakeRecordStore& store);
