#pragma once
// Small helpers the order grids share: a column name among several, and the scale goods
// quantities are read at.

#include "platform/base/CString.h"

#include <initializer_list>

// Goods quantities, weights and volumes are read with six decimals.
inline constexpr int kWmsQuantityDecimals = 6;

[[nodiscard]] inline bool IsNameOneOf(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}
