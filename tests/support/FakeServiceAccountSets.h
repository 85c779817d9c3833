#pragma once
// The stand-in's account sets (FakeServiceAccountSets.cpp): the money accounts of the sample
// branch, entered, changed, started, stopped, deleted and given users as the service keeps them.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

// The answer of an account-set path; empty for other paths.
[[nodiscard]] std::string AccountSetAnswer(const std::string& path, const CAPPParamItem& params);
// The stored set of that id, or an empty row.
[[nodiscard]] std::map<std::string, std::string> AccountSetRow(const std::string& id);
// How many stored sets carry that number.
[[nodiscard]] int AccountSetsNumbered(const std::string& number);
// The user names given to the set, in the order assigned.
[[nodiscard]] std::vector<std::string> AccountSetUsers(const std::string& id);
// The sample sets again, as at the start.
void AccountSetBookReset();
