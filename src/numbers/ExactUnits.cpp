/*
 * Converts weights and volumes held as big integers: metric steps shift the decimal digits, and
 * pound steps multiply or divide in a double. Each converter is named for its target and takes the
 * source unit as text. Two tables map a target name to its converter, and the functions at the end
 * look it up there, differing in the source they fix and in what an unknown target gives. An
 * unknown source gives 0, except in WeightToTonExact and VolumeToM3Exact, which hand the value
 * back unchanged.
 */
#include "src/numbers/ExactUnits.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace
{

// The factors with exactly these digits, as the fixed-point conversions use them.
constexpr double kPoundInKg = 0.4535924;
// Must stay 1000 times kPoundInKg, or pounds to grams and pounds to kilograms would disagree.
constexpr double kPoundInGram = 453.5924;
// Used for dividing into pounds, while the way out of pounds multiplies by the shorter factors, so
// a round trip need not return the starting value.
constexpr double kPoundInKgExact = 0.45359237;

// One step through a double: the value as text, read, computed, printed with six decimals and
// read back with the fraction cut.
CBigInteger ThroughDouble(const CBigInteger& value, double (*step)(double))
{
    // A double holds about 15 to 17 significant digits, so longer values lose their low digits
    // here.
    double x = std::strtod(value.ToString().c_str(), nullptr);
    // Printing with six decimals first absorbs tiny binary errors: 2.9999999999 becomes "3.000000"
    // and reads as 3, whereas 4535.924 is cut to 4535.
    return CBigInteger(FormatFixed(step(x), 6), 0);
}

using ExactConverter = CBigInteger (*)(const std::string& unit, CBigInteger value);

// One table row. The view points at a string literal, so it stays valid for the whole run.
struct ExactUnit {
    std::string_view unit;
    ExactConverter into;
};

const ExactUnit kExactWeightUnits[] = {
    {"g", WeightToGramExact}, {"kg", WeightToKgExact}, {"t", WeightToTonExact}, {"lb", WeightToPoundExact}};
const ExactUnit kExactVolumeUnits[] = {
    {"m3", VolumeToM3Exact}, {"cm3", VolumeToCm3Exact}, {"dm3", VolumeToDm3Exact}};

// Names must match exactly, including case; "KG" finds nothing and gives null.
template <size_t N> ExactConverter Find(const ExactUnit (&table)[N], const std::string& unit)
{
    for (const ExactUnit& entry : table) {
        if (std::string_view(unit) == entry.unit)
            return entry.into;
    }
    return nullptr;
}

// The source goes to the converter as its unit argument; otherwise is the answer only when the
// target is not in the table.
template <size_t N>
CBigInteger Into(const ExactUnit (&table)[N], const std::string& target, const std::string& source,
                 const CBigInteger& value, const CBigInteger& otherwise)
{
    ExactConverter into = Find(table, target);
    return into != nullptr ? into(source, value) : otherwise;
}

} // namespace

std::string FormatFixed(double x, int decimals)
{
    char format[16];
    // Builds "%.6f" for 6. Counts outside 1 to 30 fall back to 4, which also bounds the length of
    // the format.
    std::snprintf(format, sizeof format, "%%.%df", decimals > 0 && decimals <= 30 ? decimals : 4);
    // The first call only measures, so a number of any size fits; the extra one is for the
    // terminator.
    std::vector<char> buffer(static_cast<size_t>(std::snprintf(nullptr, 0, format, x)) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, x);
    return buffer.data();
}

// A conversion is a pure factor, so a value read with scale 6 comes out with scale 6 as well; this
// holds for the other converters too.
CBigInteger WeightToGramExact(const std::string& unit, CBigInteger value)
{
    if (unit == "g")
        return value;
    if (unit == "kg")
        return value.ShiftLeftDecimal(3);
    if (unit == "lb")
        return ThroughDouble(value, [](double x) { return x * kPoundInGram; });
    if (unit == "t")
        return value.ShiftLeftDecimal(6);
    return CBigInteger(0);
}

CBigInteger WeightToKgExact(const std::string& unit, CBigInteger value)
{
    // Drops the last three digits without rounding: 1999 becomes 1.
    if (unit == "g")
        return value.ShiftRightDecimal(3);
    if (unit == "kg")
        return value;
    if (unit == "lb")
        return ThroughDouble(value, [](double x) { return x * kPoundInKg; });
    if (unit == "t")
        return value.ShiftLeftDecimal(3);
    return CBigInteger(0);
}

CBigInteger WeightToTonExact(const std::string& unit, CBigInteger value)
{
    if (unit == "g")
        return value.ShiftRightDecimal(6);
    if (unit == "kg")
        return value.ShiftRightDecimal(3);
    // Goes by way of kilograms. 5000 lb is 2267.962 kg, cut to 2267 and then to 2; cutting twice
    // gives the same as cutting once.
    if (unit == "lb")
        return ThroughDouble(value, [](double x) { return x * kPoundInKg; }).ShiftRightDecimal(3);
    // Reached for "t" and for any name not tested above.
    return value;
}

CBigInteger WeightToPoundExact(const std::string& unit, CBigInteger value)
{
    // The factor is per kilogram, hence the further division by 1000: 1000 g gives 2.204622, cut
    // to 2.
    if (unit == "g")
        return ThroughDouble(value, [](double x) { return x / kPoundInKgExact / 1000; });
    if (unit == "kg")
        return ThroughDouble(value, [](double x) { return x / kPoundInKgExact; });
    if (unit == "lb")
        return value;
    if (unit == "t")
        return ThroughDouble(value, [](double x) { return x * 1000 / kPoundInKgExact; });
    return CBigInteger(0);
}

CBigInteger VolumeToCm3Exact(const std::string& unit, CBigInteger value)
{
    if (unit == "cm3")
        return value;
    if (unit == "dm3")
        return value.ShiftLeftDecimal(3);
    if (unit == "m3")
        return value.ShiftLeftDecimal(6);
    return CBigInteger(0);
}

CBigInteger VolumeToDm3Exact(const std::string& unit, CBigInteger value)
{
    if (unit == "cm3")
        return value.ShiftRightDecimal(3);
    if (unit == "dm3")
        return value;
    if (unit == "m3")
        return value.ShiftLeftDecimal(3);
    return CBigInteger(0);
}

CBigInteger VolumeToM3Exact(const std::string& unit, CBigInteger value)
{
    if (unit == "cm3")
        return value.ShiftRightDecimal(6);
    if (unit == "dm3")
        return value.ShiftRightDecimal(3);
    // Reached for "m3" and for any name not tested above.
    return value;
}

CBigInteger ConvertWeightExact(const std::string& source, const std::string& target, CBigInteger value)
{
    if (source == target)
        return value;
    // The value is passed twice, to be converted and as the answer for an unknown target. An
    // unknown source with a known target follows the converter's own rule.
    return Into(kExactWeightUnits, target, source, value, value);
}

CBigInteger ConvertVolumeExact(const std::string& source, const std::string& target, CBigInteger value)
{
    if (source == target)
        return value;
    return Into(kExactVolumeUnits, target, source, value, value);
}

// Takes the target first, unlike ConvertVolumeExact, and has no shortcut for equal names, so an
// unknown unit gives 0 even when both names match.
CBigInteger ConvertVolumeToExact(const std::string& target, const std::string& source, CBigInteger value)
{
    return Into(kExactVolumeUnits, target, source, value, CBigInteger(0));
}

// The source name is fixed here and in the functions below, so only the target can be unknown.
CBigInteger WeightFromGramExact(const std::string& target, CBigInteger value)
{
    return Into(kExactWeightUnits, target, "g", value, CBigInteger(0));
}

CBigInteger WeightFromKgExact(const std::string& target, CBigInteger value)
{
    return Into(kExactWeightUnits, target, "kg", value, CBigInteger(0));
}

CBigInteger WeightFromTonExact(const std::string& target, CBigInteger value)
{
    return Into(kExactWeightUnits, target, "t", value, CBigInteger(0));
}

CBigInteger WeightFromPoundExact(const std::string& target, CBigInteger value)
{
    return Into(kExactWeightUnits, target, "lb", value, CBigInteger(0));
}

CBigInteger VolumeFromCm3Exact(const std::string& target, CBigInteger value)
{
    return Into(kExactVolumeUnits, target, "cm3", value, CBigInteger(0));
}

CBigInteger VolumeFromDm3Exact(const std::string& target, CBigInteger value)
{
    return Into(kExactVolumeUnits, target, "dm3", value, CBigInteger(0));
}

CBigInteger VolumeFromM3Exact(const std::string& target, CBigInteger value)
{
    return Into(kExactVolumeUnits, target, "m3", value, CBigInteger(0));
}
