#pragma once
// The stand-in's expense types (FakeServiceClaims.cpp): the sample types of a trucking branch,
// added, changed and deleted as the service keeps them.

#include <map>
#include <string>

class CAPPParamItem;

// The answer of an expense-type path; empty for other paths.
[[nodiscard]] std::string ExpenseTypeAnswer(const std::string& path, const CAPPParamItem& params);
// The stored type of that id, or an empty row.
[[nodiscard]] std::map<std::string, std::string> ExpenseTypeRow(const std::string& id);
// The sample types again, as at the start.
void ExpenseTypeBookReset();
