#pragma once
// The stand-in's roles (FakeServiceAdminRoles.cpp), records of the store: the company's roles,
// the rights each holds, the column restrictions of each role per table, the rights catalogue the
// login hands out, what each branch grants another and the partners each account manages.

#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;

// The sample roles, grants and managed partners, once.
void SeedAdminRoles(FakeRecordStore& store);
// The login's rights list gains the catalogue the role page shows: modules, functions, actions
// and table entries with their titles, kinds, parents and tables.
void AddRoleCatalogue(CAPPParamItem& rights);
// The login's rights of the account: of the catalogue, those its role holds; and the rights the
// tests give (FakeService::GrantRight, GrantRightTo) less those they withhold.
void HoldLoginRights(FakeRecordStore& store, CAPPParamItem& rights, const std::string& user);
// The answer to a role request; empty when the path is not one of them.
[[nodiscard]] std::string AdminRoleAnswer(FakeService& service, const std::string& path,
                                          const CAPPParamItem& params);
// The name of the role the store keeps under the id; empty for an unknown role.
[[nodiscard]] std::string AdminRoleName(FakeRecordStore& store, const std::string& roleId);
// What the store keeps for a role: the rights it holds and one column's mask ("0" free; empty
// for an unknown role).
[[nodiscard]] bool RoleHoldsRight(FakeRecordStore& store, const std::string& roleId,
                                  const std::string& right);
[[nodiscard]] std::string RoleColumnMask(FakeRecordStore& store, const std::string& roleId,
                                         const std::string& table, const std::string& column);
// The ids of the partners of a type ("customer", "supplier", "carrier") an account manages.
[[nodiscard]] std::vector<std::string> ManagedPartnerIds(FakeRecordStore& store, const std::string& type,
                                                         const std::string& user);
// The privileges text of what one branch grants another; empty when it grants nothing.
[[nodiscard]] std::string BranchGrantText(FakeRecordStore& store, const std::string& from,
                                          const std::string& to);
