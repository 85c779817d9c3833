#pragma once
// The stand-in's roles (FakeServiceAdminRoles.cpp): the company's roles, the rights each holds,
// the column restrictions of each role per table, the rights catalogue the login hands out and
// what each branch grants another.

#include <string>
#include <vector>

class CAPPParamItem;
class FakeService;

// Back to the sample roles: each fake service starts from them.
void ResetAdminRoleBooks();
// The login's rights list gains the catalogue the role page shows: modules, functions, actions
// and table entries with their titles, kinds, parents and tables.
void AddRoleCatalogue(CAPPParamItem& rights);
// The answer to a role request; empty when the path is not one of them.
[[nodiscard]] std::string AdminRoleAnswer(const FakeService& service, const std::string& path,
                                          const CAPPParamItem& params);
// The name of the role the service keeps under the id; empty for an unknown role.
[[nodiscard]] std::string AdminRoleName(const std::string& roleId);
// What the service keeps for a role: the rights it holds ("1") and one column's mask.
[[nodiscard]] bool RoleHoldsRight(const std::string& roleId, const std::string& right);
// The ids of the partners of a type ("customer", "supplier", "carrier") an account manages.
[[nodiscard]] std::vector<std::string> ManagedPartnerIds(const std::string& type, const std::string& user);
// The privileges text of what one branch grants another; empty when it grants nothing.
[[nodiscard]] std::string BranchGrantText(const std::string& from, const std::string& to);
[[nodiscard]] std::string RoleColumnMask(const std::string& roleId, const std::string& table,
                                         const std::string& column);
