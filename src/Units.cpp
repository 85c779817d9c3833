/*
 * Converts fixed-point weights and volumes between units given as text, and applies this to whole
 * records. Each target unit has one converter that branches on the source unit; two tables map a
 * target's name to its converter, and the public functions mostly differ in which side is fixed
 * and what an unknown target yields. The converters are plain ratios, so they work at any decimal
 * scale as long as input and output share it. ConvertRecordUnits builds on the same tables,
 * parsing record fields, converting them and writing them back as text.
 */
#include "src/Units.h"

#include <string>

#include "src/FixedPoint.h"
#include "src/ParamItem.h"

namespace
{

// The factors the program has always used; each converter keeps its own.
constexpr double kKgPerPound = 0.4535924;
constexpr double kGramPerPound = 453.5924;
// Used for dividing into pounds, while the factors above multiply out of them, so a round trip
// need not be exact: 1000000 in pounds gives 453592 in kilograms, which comes back as 999999.
constexpr double kKgPerPoundExact = 0.45359237;
constexpr int kRecordDecimals = 6;

constexpr std::string_view kGram = "g";
constexpr std::string_view kKilogram = "kg";
constexpr std::string_view kTonne = "t";
constexpr std::string_view kPound = "lb";
constexpr std::string_view kCm3 = "cm3";
constexpr std::string_view kDm3 = "dm3";
constexpr std::string_view kM3 = "m3";

// The cast drops the fraction toward zero, so 453592.4 becomes 453592 and -1.9 becomes -1.
INT64 Truncate(double value)
{
    return static_cast<INT64>(value);
}

using Converter = INT64 (*)(std::string_view unit, INT64 value);

struct UnitConverter {
    std::string_view unit;
    Converter into;
};

// A unit counts as known when it has a row here. A new one needs a row, a converter of its own and
// a branch in each existing converter of its kind.
const UnitConverter kWeightUnits[] = {
    {kGram, WeightToGram}, {kKilogram, WeightToKg}, {kTonne, WeightToTon}, {kPound, WeightToPound}};
const UnitConverter kVolumeUnits[] = {{kCm3, VolumeToCm3}, {kDm3, VolumeToDm3}, {kM3, VolumeToM3}};

template <size_t N> Converter FindConverter(const UnitConverter (&table)[N], std::string_view unit)
{
    for (const UnitConverter& entry : table) {
        if (unit == entry.unit)
            return entry.into;
    }
    return nullptr;
}

template <size_t N>
INT64 ConvertInto(const UnitConverter (&table)[N], std::string_view target, std::string_view from,
                  INT64 value, INT64 otherwise)
{
    // The fallback covers an unknown target only; an unknown source is left to the chosen
    // converter.
    Converter into = FindConverter(table, target);
    return into != nullptr ? into(from, value) : otherwise;
}

// Converts the positive values among fields of record from unit into the target unit, then
// labels the record with the target unit.
template <size_t N>
void ConvertFields(CAPPParamItem& record, const CAPPParamItem& target, const char* unitField,
                   const UnitConverter (&table)[N], const char* const* fields, size_t count)
{
    // A target without a unit leaves the record untouched, its label included.
    const std::string to = GetParamValue(&target, unitField);
    if (to.empty())
        return;
    const std::string from = GetParamValue(&record, unitField);
    Converter into = FindConverter(table, to);
    // Values in a unit the program does not know are left alone rather than zeroed.
    if (into != nullptr && !from.empty() && from != to && FindConverter(table, from) != nullptr) {
        for (size_t i = 0; i < count; ++i) {
            // Parsing and printing use the same six decimals, which the ratio carries through: 1.5
            // kg is read as 1500000 and becomes 1500000000 for grams, that is 1500 g. Fields that
            // read as zero or less are not rewritten.
            INT64 value = ParseFixedPoint(GetParamValue(&record, fields[i]), kRecordDecimals);
            if (value > 0)
                record.SetChildValue(fields[i], FixedToString(into(from, value), kRecordDecimals));
        }
    }
    record.SetChildValue(unitField, to);
}

bool ReadsAsZero(const CAPPParamItem& record, const char* field)
{
    // Compares the parsed number and not the text, so "0" and "0.000" both count.
    return ParseFixedPoint(GetParamValue(&record, field), kRecordDecimals) == 0;
}

void FillFromTarget(CAPPParamItem& record, const CAPPParamItem& target, const char* field)
{
    record.SetChildValue(field, GetParamValue(&target, field));
}

} // namespace

INT64 WeightToGram(std::string_view unit, INT64 value)
{
    if (unit == kGram)
        return value;
    if (unit == kKilogram)
        return value * 1000;
    if (unit == kPound)
        return Truncate(static_cast<double>(value) * kGramPerPound);
    if (unit == kTonne)
        return value * 1000000;
    return 0;
}

INT64 WeightToKg(std::string_view unit, INT64 value)
{
    if (unit == kGram)
        return FixedScaleDown(value, 3);
    if (unit == kKilogram)
        return value;
    if (unit == kPound)
        return Truncate(static_cast<double>(value) * kKgPerPound);
    if (unit == kTonne)
        return value * 1000;
    return 0;
}

INT64 WeightToTon(std::string_view unit, INT64 value)
{
    if (unit == kGram)
        return FixedScaleDown(value, 6);
    if (unit == kKilogram)
        return FixedScaleDown(value, 3);
    // Goes through kilograms and loses the fraction there before scaling down: 2000000 in pounds
    // is first cut to 907184 in kilograms.
    if (unit == kPound)
        return FixedScaleDown(Truncate(static_cast<double>(value) * kKgPerPound), 3);
    // Reached for tonnes and for any unit not named above, which therefore passes unchanged; the
    // other weight converters return 0 for an unknown unit.
    return value;
}

INT64 WeightToPound(std::string_view unit, INT64 value)
{
    if (unit == kGram)
        return Truncate(static_cast<double>(value) / kKgPerPoundExact / 1000);
    if (unit == kKilogram)
        return Truncate(static_cast<double>(value) / kKgPerPoundExact);
    if (unit == kPound)
        return value;
    // The step to kilograms is done in integers, so value * 1000 has to fit in INT64 before the
    // division.
    if (unit == kTonne)
        return Truncate(static_cast<double>(value * 1000) / kKgPerPoundExact);
    return 0;
}

INT64 VolumeToCm3(std::string_view unit, INT64 value)
{
    if (unit == kCm3)
        return value;
    if (unit == kDm3)
        return value * 1000;
    if (unit == kM3)
        return value * 1000000;
    return 0;
}

INT64 VolumeToDm3(std::string_view unit, INT64 value)
{
    if (unit == kCm3)
        return FixedScaleDown(value, 3);
    if (unit == kDm3)
        return value;
    if (unit == kM3)
        return value * 1000;
    return 0;
}

INT64 VolumeToM3(std::string_view unit, INT64 value)
{
    if (unit == kCm3)
        return FixedScaleDown(value, 6);
    if (unit == kDm3)
        return FixedScaleDown(value, 3);
    // As in WeightToTon, an unknown unit comes back unchanged here, not as 0.
    return value;
}

INT64 WeightFromGram(std::string_view target, INT64 value)
{
    return ConvertInto(kWeightUnits, target, kGram, value, 0);
}

INT64 WeightFromKg(std::string_view target, INT64 value)
{
    return ConvertInto(kWeightUnits, target, kKilogram, value, 0);
}

INT64 WeightFromTon(std::string_view target, INT64 value)
{
    return ConvertInto(kWeightUnits, target, kTonne, value, 0);
}

INT64 WeightFromPound(std::string_view target, INT64 value)
{
    return ConvertInto(kWeightUnits, target, kPound, value, 0);
}

INT64 VolumeFromCm3(std::string_view target, INT64 value)
{
    return ConvertInto(kVolumeUnits, target, kCm3, value, 0);
}

INT64 VolumeFromDm3(std::string_view target, INT64 value)
{
    return ConvertInto(kVolumeUnits, target, kDm3, value, 0);
}

INT64 VolumeFromM3(std::string_view target, INT64 value)
{
    return ConvertInto(kVolumeUnits, target, kM3, value, 0);
}

// Takes the target first and gives 0 for an unknown target. ConvertVolumeUnit below takes the
// source first and gives the value back instead, so the two calls cannot be exchanged without
// swapping arguments.
INT64 ConvertVolume(std::string_view to, std::string_view from, INT64 value)
{
    return ConvertInto(kVolumeUnits, to, from, value, 0);
}

INT64 ConvertVolumeUnit(std::string_view from, std::string_view to, INT64 value)
{
    if (from == to)
        return value;
    return ConvertInto(kVolumeUnits, to, from, value, value);
}

INT64 ConvertWeightUnit(std::string_view from, std::string_view to, INT64 value)
{
    // Equal units return early, which also keeps values whose shared unit is in no table.
    if (from == to)
        return value;
    return ConvertInto(kWeightUnits, to, from, value, value);
}

void ConvertRecordUnits(CAPPParamItem& record, const CAPPParamItem& target)
{
    static const char* const kWeightFields[] = {"item_weight", "item_gross", "item_tare", "weight"};
    static const char* const kVolumeFields[] = {"item_volume", "volume"};

    // Conversion has to come before the filling below: the target's own values are copied as they
    // stand, and converting afterwards would scale them too.
    ConvertFields(record, target, "weight_unit", kWeightUnits, kWeightFields, std::size(kWeightFields));
    if (ReadsAsZero(record, "item_weight")) {
        FillFromTarget(record, target, "item_weight");
        // Gross and tare are looked at only when the net weight was missing, and a value the
        // record already has is kept.
        if (ReadsAsZero(record, "item_gross"))
            FillFromTarget(record, target, "item_gross");
        if (ReadsAsZero(record, "item_tare"))
            FillFromTarget(record, target, "item_tare");
    }
    ConvertFields(record, target, "volume_unit", kVolumeUnits, kVolumeFields, std::size(kVolumeFields));
    if (ReadsAsZero(record, "item_volume"))
        FillFromTarget(record, target, "item_volume");
}
