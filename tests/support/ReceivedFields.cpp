/*
 * Walks an expected record tree and a received one side by side and collects the differences as
 * text. FieldDifferences starts Compare with an empty prefix, and Compare calls itself for nested
 * records, so a name grows into a path such as "lines[1].weight". The walk follows the expected
 * side, so a plain field found only in the received record goes unreported. EmptyFields covers the
 * other gap: blank expected values, which Compare skips.
 */
#include "tests/support/ReceivedFields.h"

#include "src/params/ParamItem.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace
{

// The text as a number, when the whole text is one.
bool AsNumber(const std::string& text, double& value)
{
    // strtod on an empty text would stop at its end without an error and pass as 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtod sets errno only on failure, so an old ERANGE must be cleared before the call.
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    // "12 t" leaves end at the blank, so it counts as text and not as 12.
    return errno == 0 && end == text.c_str() + text.size();
}

bool SameValue(const std::string& expected, const std::string& received)
{
    if (expected == received)
        return true;
    double left = 0;
    double right = 0;
    return AsNumber(expected, left) && AsNumber(received, right) && std::fabs(left - right) < 1e-9;
}

void Compare(const CAPPParamItem& expected, const CAPPParamItem& received, const std::string& prefix,
             std::vector<std::string>& differences)
{
    for (const auto& field : expected.children) {
        const std::string name = prefix + field->name;
        const CAPPParamItem* got = received.FindChild(field->name);
        if (!field->children.empty()) {
            const size_t wanted = field->children.size();
            // A missing field counts as zero lines, which also keeps the loop below from reaching
            // through a null got.
            const size_t have = got != nullptr ? got->children.size() : 0;
            if (have != wanted)
                differences.push_back(name + ": expected " + std::to_string(wanted) + " lines, received " +
                                      std::to_string(have));
            for (size_t i = 0; i < wanted && i < have; ++i)
                Compare(*field->children[i], *got->children[i], name + "[" + std::to_string(i) + "].",
                        differences);
            continue;
        }
        if (field->value.empty())
            continue;
        if (got == nullptr)
            differences.push_back(name + ": expected '" + field->value + "', received nothing");
        else if (!SameValue(field->value, got->value))
            differences.push_back(name + ": expected '" + field->value + "', received '" + got->value + "'");
    }
}

} // namespace

std::vector<std::string> FieldDifferences(const CAPPParamItem& expected, const CAPPParamItem& received)
{
    std::vector<std::string> differences;
    Compare(expected, received, "", differences);
    return differences;
}

std::vector<std::string> EmptyFields(const CAPPParamItem& expected, const std::vector<std::string>& names)
{
    std::vector<std::string> empty;
    for (const std::string& name : names) {
        if (expected.GetChildValue(name).empty())
            empty.push_back(name);
    }
    return empty;
}
