#pragma once
// The rule of an accounting item's code: digits only, 4 at the top level, and under a parent
// the parent's code followed by exactly 2 more.

#include <string>

[[nodiscard]] bool IsAccountingItemCodeValid(const std::string& code, const std::string& parentCode);
// The length a code must have under that parent (4 at the top level).
[[nodiscard]] int AccountingItemCodeLength(const std::string& parentCode);
