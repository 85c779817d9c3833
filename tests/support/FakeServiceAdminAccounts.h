#pragma once
// The stand-in's user accounts (FakeServiceAdminAccounts.cpp): the company's accounts with their
// bindings, roles, app types, passwords, visible branches and data privileges.

#include <string>

class CAPPParamItem;
class FakeService;
struct FakeCall;

// Back to the sample accounts: each fake service starts from them.
void ResetAdminAccountBooks();
// The answer to an account request; empty when the request is not one of them.
[[nodiscard]] std::string AdminAccountAnswer(const FakeCall& call, const CAPPParamItem& params,
                                             const FakeService& service);
// A data-privilege field ("privileges", "date_lt", "date_limit") the service keeps for an account;
// empty for an unknown account.
[[nodiscard]] std::string AccountPrivilegeField(const std::string& userName, const std::string& field);
// The list reply as the service gives it to the account: where the account's data privileges
// say it sees only the documents it made (only its own customer orders, waybills, transfer,
// transport or drayage orders), the rows of other makers are left out. Other replies pass.
[[nodiscard]] std::string ApplyAccountDataPrivileges(const std::string& userName, const std::string& path,
                                                     const std::string& reply);
// The digest the service keeps for the account's password; empty when it was never set here.
[[nodiscard]] std::string AdminAccountPasswordDigest(const std::string& userName);
