#pragma once
// A record exists on the server when its "id" is a positive whole number.

#include <string_view>

[[nodiscard]] inline bool IsSavedRecordId(std::string_view id)
{
    if (id.empty())
        return false;
    bool nonZero = false;
    for (const char ch : id) {
        if (ch < '0' || ch > '9')
            return false;
        nonZero = nonZero || ch != '0';
    }
    return nonZero;
}
