#pragma once
// Weights ("g", "kg", "t", "lb") and volumes ("cm3", "dm3", "m3") as scaled 64-bit integers.
// Every converter keeps the scale of its input; divisions by powers of ten round half away from
// zero, and pound factors go through a double and are truncated toward zero.

#include <string_view>

#include "platform/base/WinTypes.h"

class CAPPParamItem;

// Into a unit, from the unit of the value.
INT64 WeightToGram(std::string_view unit, INT64 value);
INT64 WeightToKg(std::string_view unit, INT64 value);
INT64 WeightToTon(std::string_view unit, INT64 value);
INT64 WeightToPound(std::string_view unit, INT64 value);
INT64 VolumeToCm3(std::string_view unit, INT64 value);
INT64 VolumeToDm3(std::string_view unit, INT64 value);
INT64 VolumeToM3(std::string_view unit, INT64 value);

// Fee engine: a unit price restated from per unit to per the function's unit (per kg 2.5 is
// per t 2500); another unit gives 0.
INT64 PriceToPerM3(std::string_view unit, INT64 price);
INT64 PriceToPerDm3(std::string_view unit, INT64 price);
INT64 PriceToPerCm3(std::string_view unit, INT64 price);
INT64 PriceToPerTon(std::string_view unit, INT64 price);
INT64 PriceToPerKg(std::string_view unit, INT64 price);
INT64 PriceToPerGram(std::string_view unit, INT64 price);
INT64 PriceToPerPound(std::string_view unit, INT64 price);
// The converters above with a verdict: false (result untouched) when the value leaves 64 bits.
// The plain forms give 0 then.
[[nodiscard]] bool WeightToGramChecked(std::string_view unit, INT64 value, INT64& result);
[[nodiscard]] bool WeightToKgChecked(std::string_view unit, INT64 value, INT64& result);
[[nodiscard]] bool WeightToTonChecked(std::string_view unit, INT64 value, INT64& result);
[[nodiscard]] bool WeightToPoundChecked(std::string_view unit, INT64 value, INT64& result);
[[nodiscard]] bool VolumeToCm3Checked(std::string_view unit, INT64 value, INT64& result);
[[nodiscard]] bool VolumeToDm3Checked(std::string_view unit, INT64 value, INT64& result);
[[nodiscard]] bool VolumeToM3Checked(std::string_view unit, INT64 value, INT64& result);
[[nodiscard]] bool PriceToPerM3Checked(std::string_view unit, INT64 price, INT64& result);
[[nodiscard]] bool PriceToPerDm3Checked(std::string_view unit, INT64 price, INT64& result);
[[nodiscard]] bool PriceToPerCm3Checked(std::string_view unit, INT64 price, INT64& result);
[[nodiscard]] bool PriceToPerTonChecked(std::string_view unit, INT64 price, INT64& result);
[[nodiscard]] bool PriceToPerKgChecked(std::string_view unit, INT64 price, INT64& result);
[[nodiscard]] bool PriceToPerGramChecked(std::string_view unit, INT64 price, INT64& result);
[[nodiscard]] bool PriceToPerPoundChecked(std::string_view unit, INT64 price, INT64& result);

// Out of a fixed unit into the target unit; a target outside the family gives 0.
INT64 WeightFromGram(std::string_view target, INT64 value);
INT64 WeightFromKg(std::string_view target, INT64 value);
INT64 WeightFromTon(std::string_view target, INT64 value);
INT64 WeightFromPound(std::string_view target, INT64 value);
INT64 VolumeFromCm3(std::string_view target, INT64 value);
INT64 VolumeFromDm3(std::string_view target, INT64 value);
INT64 VolumeFromM3(std::string_view target, INT64 value);

// Between two units.
INT64 ConvertVolume(std::string_view to, std::string_view from, INT64 value);
INT64 ConvertVolumeUnit(std::string_view from, std::string_view to, INT64 value);
INT64 ConvertWeightUnit(std::string_view from, std::string_view to, INT64 value);

// Brings the weight and volume fields of a goods record into the units of target
// ("weight_unit", "volume_unit") and fills its empty per-item values from target.
void ConvertRecordUnits(CAPPParamItem& record, const CAPPParamItem& target);
