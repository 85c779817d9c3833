#include "Tavo/finance/accountingitems/AccountingItemCode.h"

#include <algorithm>

int AccountingItemCodeLength(const std::string& parentCode)
{
    return parentCode.empty() ? 4 : static_cast<int>(parentCode.size()) + 2;
}

bool IsAccountingItemCodeValid(const std::string& code, const std::string& parentCode)
{
    if (static_cast<int>(code.size()) != AccountingItemCodeLength(parentCode))
        return false;
    if (code.compare(0, parentCode.size(), parentCode) != 0)
        return false;
    return std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}
