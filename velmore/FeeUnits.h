#pragma once
// The weight and volume units of rate records: how a quantity moves into one and how a price
// per one is restated per another.

#include <string_view>

#include "platform/base/WinTypes.h"

using FeeUnitConverter = bool (*)(std::string_view unit, INT64 value, INT64& result);

struct FeeUnit {
    std::string_view unit;
    FeeUnitConverter into;     // a value of another unit restated in this one
    FeeUnitConverter pricePer; // a price per another unit restated per this one
};

// Null for a text that names no unit of the family.
const FeeUnit* FindWeightUnit(std::string_view unit);
const FeeUnit* FindVolumeUnit(std::string_view unit);
