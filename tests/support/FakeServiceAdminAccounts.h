#pragma once
// The stand-in's user accounts (FakeServiceAdminAccounts.cpp), records of the store: the company's
// accounts with their bindings, roles, app types, password digests, visible branches and data
// privileges, and the sign-in accounts a login checks.

#include "tests/support/FakeRecordStore.h"

#include <string>
#include <vector>

class CAPPParamItem;
class FakeService;
struct FakeCall;

// The sample accounts, once: the company's and the sign-in accounts of "accounts.json".
void SeedAdminAccounts(FakeRecordStore& store);
// The answer to an account request; empty when the request is not one of them.
[[nodiscard]] std::string AdminAccountAnswer(const FakeCall& call, const CAPPParamItem& params,
                                             FakeService& service);
// A field the service keeps for an account ("privileges", "binding_custom", "password" its
// digest ...); empty for an unknown account.
[[nodiscard]] std::string StoredAccountField(FakeRecordStore& store, const std::string& userName,
                                             const std::string& field);
// The customer a customer's own login ("custom") is bound to; empty for any other account.
[[nodiscard]] std::string OwnCustomerOf(FakeRecordStore& store, const std::string& userName);
// Narrows a stock or warehouse-order list a customer's own login asks for to its customer, by
// the session's account, as the service does; other requests and accounts are left as sent.
void NarrowToOwnCustomer(FakeRecordStore& store, const std::string& userName, const std::string& path,
                         CAPPParamItem& params);
// The accounts a login or a signature may name: each with its "username", "password" (the digest
// of the password) and "account_type", in the order stored.
[[nodiscard]] std::vector<FakeRecordStore::Record> SignInAccounts(FakeRecordStore& store);
// The list reply as the service gives it to the account: where the account's data privileges
// say it sees only the documents it made (only its own customer orders, waybills, transfer,
// transport or drayage orders), the rows of other makers are left out. Other replies pass.
[[nodiscard]] std::string ApplyAccountDataPrivileges(FakeRecordStore& store, const std::string& userName,
                                                     const std::string& path, const std::string& reply);
