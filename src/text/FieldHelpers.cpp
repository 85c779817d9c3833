#include "src/text/FieldHelpers.h"

#include "platform/base/CString.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

namespace
{

struct CarrierPrefixes {
    int carrier;
    const char* prefixes; // three digits each
};

// Carrier 3 also takes every prefix listed nowhere.
const CarrierPrefixes kCarriers[] = {
    {1, "134135136137138139150151152157158159182183184187188"},
    {2, "130131132145147155156170176177178185186"},
    {3, "133153173180181189199"},
};

} // namespace

int GetMobileCarrier(const std::string& text)
{
    if (text.size() != 11)
        return -1;
    // Callers take any result but -1 as "this is a mobile number", so letters must not pass.
    for (char c : text) {
        if (!IsDigitChar(c))
            return -1;
    }
    const std::string prefix = text.substr(0, 3);
    for (const CarrierPrefixes& entry : kCarriers) {
        std::string_view list(entry.prefixes);
        for (size_t pos = 0; pos + 3 <= list.size(); pos += 3) {
            if (list.substr(pos, 3) == std::string_view(prefix))
                return entry.carrier;
        }
    }
    return 3;
}

std::string GetDocumentPrefix(const std::string& tableName)
{
    if (tableName == "RZ_CUSTOMER_BILL")
        return "CBL";
    if (tableName == "RZ_SHIPPING_ORDER_STATEMENT")
        return "SST";
    return {};
}

bool ContainsString(const std::vector<std::string>& list, const std::string& text)
{
    for (const std::string& item : list) {
        if (item == text)
            return true;
    }
    return false;
}

bool IsAsciiLetters(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (!IsAlphaChar(c))
            return false;
    }
    return true;
}

std::string Utf8ToGbkCopy(const std::string& text)
{
    CString converted(text);
    Utf8ToGbk(converted);
    return converted.str();
}
