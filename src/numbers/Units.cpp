/*
 * Converts scaled integers between weight units, between volume units, and unit prices between the
 * units they are quoted per. The work sits in the checked converters, one per destination unit,
 * which branch on the source unit and report a result beyond 64 bits. The plain converters wrap
 * them and turn that report into 0. Two tables map a destination unit to its plain converter, so
 * the functions that take the destination as text look it up there and pass the source unit on.
 * Goods records use the same tables, with their fields read and written as decimal texts.
 */
#include "src/numbers/Units.h"

#include <string>

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

// The factors the program has always used; each converter keeps its own.
constexpr double kKgPerPound = 0.4535924;
constexpr double kGramPerPound = 453.5924;
// The longer factors serve conversions into pounds and all prices, the shorter ones weights out of
// pounds. A round trip is therefore not exact: 1000000 lb becomes 453592 kg, which comes back as
// 999999 lb.
constexpr double kKgPerPoundExact = 0.45359237;
constexpr double kGramPerPoundExact = 453.59237;
// Record fields are read and written with six decimals, so a seventh digit is rounded away when a
// field is converted.
constexpr int kRecordDecimals = 6;

constexpr std::string_view kGram = "g";
constexpr std::string_view kKilogram = "kg";
constexpr std::string_view kTonne = "t";
constexpr std::string_view kPound = "lb";
constexpr std::string_view kCm3 = "cm3";
constexpr std::string_view kDm3 = "dm3";
constexpr std::string_view kM3 = "m3";

using Converter = INT64 (*)(std::string_view unit, INT64 value);

// Pairs a destination unit with the function that converts into it; the source unit is an argument
// of that function.
struct UnitConverter {
    std::string_view unit;
    Converter into;
};

// A new unit needs an entry here and also a branch in each converter of its family, since the
// table knows only destinations.
const UnitConverter kWeightUnits[] = {
    {kGram, WeightToGram}, {kKilogram, WeightToKg}, {kTonne, WeightToTon}, {kPound, WeightToPound}};
const UnitConverter kVolumeUnits[] = {{kCm3, VolumeToCm3}, {kDm3, VolumeToDm3}, {kM3, VolumeToM3}};

// Units match exactly, case included, so "KG" is not found. The null result leaves it to the
// caller what an unknown unit means.
template <size_t N> Converter FindConverter(const UnitConverter (&table)[N], std::string_view unit)
{
    for (const UnitConverter& entry : table) {
        if (unit == entry.unit)
            return entry.into;
    }
    return nullptr;
}

// The fallback covers an unknown target only. An unknown source still reaches the chosen
// converter, whose last return decides the result.
template <size_t N>
INT64 ConvertInto(const UnitConverter (&table)[N], std::string_view target, std::string_view from,
                  INT64 value, INT64 otherwise)
{
    Converter into = FindConverter(table, target);
    return into != nullptr ? into(from, value) : otherwise;
}

// Converts the positive values among fields of record from unit into the target unit, then
// labels the record with the target unit.
template <size_t N>
void ConvertFields(CAPPParamItem& record, const CAPPParamItem& target, const char* unitField,
                   const UnitConverter (&table)[N], const char* const* fields, size_t count)
{
    // Without a unit in the target there is nothing to convert to, and the record keeps both its
    // values and its own unit.
    const std::string to = GetParamValue(&target, unitField);
    if (to.empty())
        return;
    const std::string from = GetParamValue(&record, unitField);
    // The target's lookup supplies the function to call, while the source's lookup below only
    // proves that the unit is known. Equal units skip the loop, so their texts are not rewritten.
    Converter into = FindConverter(table, to);
    // Values in a unit the program does not know are left alone rather than zeroed.
    if (into != nullptr && !from.empty() && from != to && FindConverter(table, from) != nullptr) {
        for (size_t i = 0; i < count; ++i) {
            // For example "1.5" kg is read as 1500000, becomes 1500000000 in grams and is written
            // as "1500". Zero and negative values keep their text.
            INT64 value = ParseFixedPoint(GetParamValue(&record, fields[i]), kRecordDecimals);
            if (value > 0)
                record.SetChildValue(fields[i], FixedToString(into(from, value), kRecordDecimals));
        }
    }
    // This also runs when no value was converted: a record without a unit takes the target's label
    // with its numbers as they are.
    record.SetChildValue(unitField, to);
}

// Compares at six decimals, so an empty text counts as zero and so does "0.0000004", while
// "0.0000005" rounds up to one millionth and does not.
bool ReadsAsZero(const CAPPParamItem& record, const char* field)
{
    return ParseFixedPoint(GetParamValue(&record, field), kRecordDecimals) == 0;
}

// Copies the text itself without parsing it, so the digits arrive exactly as the target has them.
void FillFromTarget(CAPPParamItem& record, const CAPPParamItem& target, const char* field)
{
    record.SetChildValue(field, GetParamValue(&target, field));
}

} // namespace

// Fee engine: checked conversions. Each plain converter is its checked twin with 0 for a
// value whose conversion leaves 64 bits.
namespace
{

// These four helpers share the bool and result shape of the checked functions, which lets each
// unit branch be a single return. Only this one can fail, and a failed product leaves result
// untouched.
bool MulBy(INT64 value, INT64 factor, INT64& result)
{
    return FixedCheckedMul(value, factor, result);
}

bool Same(INT64 value, INT64& result)
{
    result = value;
    return true;
}

// Dividing cannot leave 64 bits, so this always succeeds. With n = 3, 1499 gives 1, 1500 gives 2
// and -1500 gives -2.
bool Down(INT64 value, int n, INT64& result)
{
    result = FixedScaleDown(value, n);
    return true;
}

// Reports success, so a caller of a checked converter cannot tell an unknown unit from a true zero
// by the return value.
bool Zero(INT64& result)
{
    result = 0;
    return true;
}

// Turns a checked converter into a plain one. For example 10^13 t in grams would be 10^19, beyond
// 64 bits, so the answer is 0.
INT64 OrZero(bool (*checked)(std::string_view, INT64, INT64&), std::string_view unit, INT64 value)
{
    INT64 result = 0;
    return checked(unit, value, result) ? result : 0;
}

} // namespace

// The scale of the value carries over: 2.5 kg with three decimals is 2500, and the result 2500000
// reads as 2500.000 g.
bool WeightToGramChecked(std::string_view unit, INT64 value, INT64& result)
{
    if (unit == kGram)
        return Same(value, result);
    if (unit == kKilogram)
        return MulBy(value, 1000, result);
    // The double holds integers exactly up to 2^53; a larger value loses low digits before the
    // factor is applied. The range check comes before the cut back to an integer.
    if (unit == kPound)
        return FixedCheckedTruncate(static_cast<double>(value) * kGramPerPound, result);
    if (unit == kTonne)
        return MulBy(value, 1000000, result);
    return Zero(result);
}

bool WeightToKgChecked(std::string_view unit, INT64 value, INT64& result)
{
    if (unit == kGram)
        return Down(value, 3, result);
    if (unit == kKilogram)
        return Same(value, result);
    if (unit == kPound)
        return FixedCheckedTruncate(static_cast<double>(value) * kKgPerPound, result);
    if (unit == kTonne)
        return MulBy(value, 1000, result);
    return Zero(result);
}

bool WeightToTonChecked(std::string_view unit, INT64 value, INT64& result)
{
    if (unit == kGram)
        return Down(value, 6, result);
    if (unit == kKilogram)
        return Down(value, 3, result);
    // Pounds go through kilograms in two steps, truncated first and rounded second: 10000 becomes
    // 4535 and then 5. A refused first step ends the expression before result is written.
    if (unit == kPound) {
        INT64 kg = 0;
        return FixedCheckedTruncate(static_cast<double>(value) * kKgPerPound, kg) && Down(kg, 3, result);
    }
    // Tonnes have no branch of their own here: whatever is not one of the units above comes back
    // unchanged.
    return Same(value, result);
}

bool WeightToPoundChecked(std::string_view unit, INT64 value, INT64& result)
{
    // Both divisions happen in the double and the cut comes once at the end: 1000 g gives 2.2046
    // and so 2.
    if (unit == kGram)
        return FixedCheckedTruncate(static_cast<double>(value) / kKgPerPoundExact / 1000, result);
    if (unit == kKilogram)
        return FixedCheckedTruncate(static_cast<double>(value) / kKgPerPoundExact, result);
    if (unit == kPound)
        return Same(value, result);
    if (unit == kTonne) {
        // The product with 1000 is a checked integer step of its own, so a tonne value too large
        // for it is refused before the division. A value of 1 becomes 1000 kg and then 2204 lb.
        INT64 kg = 0;
        return MulBy(value, 1000, kg) &&
               FixedCheckedTruncate(static_cast<double>(kg) / kKgPerPoundExact, result);
    }
    return Zero(result);
}

bool VolumeToCm3Checked(std::string_view unit, INT64 value, INT64& result)
{
    if (unit == kCm3)
        return Same(value, result);
    if (unit == kDm3)
        return MulBy(value, 1000, result);
    if (unit == kM3)
        return MulBy(value, 1000000, result);
    return Zero(result);
}

bool VolumeToDm3Checked(std::string_view unit, INT64 value, INT64& result)
{
    if (unit == kCm3)
        return Down(value, 3, result);
    if (unit == kDm3)
        return Same(value, result);
    if (unit == kM3)
        return MulBy(value, 1000, result);
    return Zero(result);
}

bool VolumeToM3Checked(std::string_view unit, INT64 value, INT64& result)
{
    if (unit == kCm3)
        return Down(value, 6, result);
    if (unit == kDm3)
        return Down(value, 3, result);
    // As with tonnes above, cubic metres are the case left over after the other units.
    return Same(value, result);
}

// A price per one unit restated per another: the price grows with the size of the new unit.
bool PriceToPerM3Checked(std::string_view unit, INT64 price, INT64& result)
{
    // Prices run opposite to quantities: a volume in dm3 is divided by 1000 to reach m3, a price
    // per dm3 is multiplied. 2.50 per dm3 is 250 with two decimals and becomes 250000, or 2500.00
    // per m3.
    if (unit == kDm3)
        return MulBy(price, 1000, result);
    if (unit == kCm3)
        return MulBy(price, 1000000, result);
    if (unit == kM3)
        return Same(price, result);
    return Zero(result);
}

bool PriceToPerDm3Checked(std::string_view unit, INT64 price, INT64& result)
{
    if (unit == kDm3)
        return Same(price, result);
    if (unit == kCm3)
        return MulBy(price, 1000, result);
    // Restating per a smaller unit drops digits: a scaled price of 1250 per m3 becomes 1 per dm3,
    // and 499 becomes 0. The caller's scale decides how much survives.
    if (unit == kM3)
        return Down(price, 3, result);
    return Zero(result);
}

bool PriceToPerCm3Checked(std::string_view unit, INT64 price, INT64& result)
{
    if (unit == kDm3)
        return Down(price, 3, result);
    if (unit == kM3)
        return Down(price, 6, result);
    if (unit == kCm3)
        return Same(price, result);
    return Zero(result);
}

bool PriceToPerTonChecked(std::string_view unit, INT64 price, INT64& result)
{
    if (unit == kGram)
        return MulBy(price, 1000000, result);
    if (unit == kKilogram)
        return MulBy(price, 1000, result);
    // Dividing first and multiplying after, both in the double, keeps the fraction until the final
    // cut: 100 per lb gives 220462 per t.
    if (unit == kPound)
        return FixedCheckedTruncate(static_cast<double>(price) / kKgPerPoundExact * 1000, result);
    if (unit == kTonne)
        return Same(price, result);
    return Zero(result);
}

bool PriceToPerKgChecked(std::string_view unit, INT64 price, INT64& result)
{
    if (unit == kGram)
        return MulBy(price, 1000, result);
    if (unit == kKilogram)
        return Same(price, result);
    if (unit == kPound)
        return FixedCheckedTruncate(static_cast<double>(price) / kKgPerPoundExact, result);
    if (unit == kTonne)
        return Down(price, 3, result);
    return Zero(result);
}

bool PriceToPerGramChecked(std::string_view unit, INT64 price, INT64& result)
{
    if (unit == kGram)
        return Same(price, result);
    if (unit == kKilogram)
        return Down(price, 3, result);
    if (unit == kTonne)
        return Down(price, 6, result);
    // Truncated, unlike the power-of-ten branches, which round.
    if (unit == kPound)
        return FixedCheckedTruncate(static_cast<double>(price) / kGramPerPoundExact, result);
    return Zero(result);
}

bool PriceToPerPoundChecked(std::string_view unit, INT64 price, INT64& result)
{
    // A pound is larger than a gram, so the price per pound is the product: 10 per g gives 4535.
    if (unit == kGram)
        return FixedCheckedTruncate(static_cast<double>(price) * kGramPerPoundExact, result);
    if (unit == kKilogram)
        return FixedCheckedTruncate(static_cast<double>(price) * kKgPerPoundExact, result);
    if (unit == kPound)
        return Same(price, result);
    if (unit == kTonne)
        return FixedCheckedTruncate(static_cast<double>(price / 1000) * kKgPerPoundExact, result);
    return Zero(result);
}

INT64 WeightToGram(std::string_view unit, INT64 value)
{
    return OrZero(WeightToGramChecked, unit, value);
}

INT64 WeightToKg(std::string_view unit, INT64 value)
{
    return OrZero(WeightToKgChecked, unit, value);
}

INT64 WeightToTon(std::string_view unit, INT64 value)
{
    return OrZero(WeightToTonChecked, unit, value);
}

INT64 WeightToPound(std::string_view unit, INT64 value)
{
    return OrZero(WeightToPoundChecked, unit, value);
}

INT64 VolumeToCm3(std::string_view unit, INT64 value)
{
    return OrZero(VolumeToCm3Checked, unit, value);
}

INT64 VolumeToDm3(std::string_view unit, INT64 value)
{
    return OrZero(VolumeToDm3Checked, unit, value);
}

INT64 VolumeToM3(std::string_view unit, INT64 value)
{
    return OrZero(VolumeToM3Checked, unit, value);
}

INT64 PriceToPerM3(std::string_view unit, INT64 price)
{
    return OrZero(PriceToPerM3Checked, unit, price);
}

INT64 PriceToPerDm3(std::string_view unit, INT64 price)
{
    return OrZero(PriceToPerDm3Checked, unit, price);
}

INT64 PriceToPerCm3(std::string_view unit, INT64 price)
{
    return OrZero(PriceToPerCm3Checked, unit, price);
}

INT64 PriceToPerTon(std::string_view unit, INT64 price)
{
    return OrZero(PriceToPerTonChecked, unit, price);
}

INT64 PriceToPerKg(std::string_view unit, INT64 price)
{
    return OrZero(PriceToPerKgChecked, unit, price);
}

INT64 PriceToPerGram(std::string_view unit, INT64 price)
{
    return OrZero(PriceToPerGramChecked, unit, price);
}

INT64 PriceToPerPound(std::string_view unit, INT64 price)
{
    return OrZero(PriceToPerPoundChecked, unit, price);
}

// The source is fixed and the target picks the function, the reverse of the converters above.
// WeightFromKg("t", 1500), for instance, calls WeightToTon("kg", 1500) and gives 2.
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

// Takes the destination first, while ConvertVolumeUnit takes the source first; swapped arguments
// still compile because both are text. An unknown destination gives 0 here.
INT64 ConvertVolume(std::string_view to, std::string_view from, INT64 value)
{
    return ConvertInto(kVolumeUnits, to, from, value, 0);
}

INT64 ConvertVolumeUnit(std::string_view from, std::string_view to, INT64 value)
{
    // Equal units return before the lookup, so a unit missing from the table also passes its value
    // through. An unknown target likewise gives the value back instead of 0.
    if (from == to)
        return value;
    return ConvertInto(kVolumeUnits, to, from, value, value);
}

INT64 ConvertWeightUnit(std::string_view from, std::string_view to, INT64 value)
{
    if (from == to)
        return value;
    return ConvertInto(kWeightUnits, to, from, value, value);
}

void ConvertRecordUnits(CAPPParamItem& record, const CAPPParamItem& target)
{
    static const char* const kWeightFields[] = {"item_weight", "item_gross", "item_tare", "weight"};
    static const char* const kVolumeFields[] = {"item_volume", "volume"};

    // Conversion comes before filling: values copied from the target are already in its unit and
    // would otherwise be converted a second time.
    ConvertFields(record, target, "weight_unit", kWeightUnits, kWeightFields, std::size(kWeightFields));
    if (ReadsAsZero(record, "item_weight")) {
        FillFromTarget(record, target, "item_weight");
        // Gross and tare are looked at only when the item weight itself was zero; a record with
        // its own weight keeps its own zeros for both.
        if (ReadsAsZero(record, "item_gross"))
            FillFromTarget(record, target, "item_gross");
        if (ReadsAsZero(record, "item_tare"))
            FillFromTarget(record, target, "item_tare");
    }
    // Volume has its own unit field and table, so it is converted and filled independently of the
    // weights.
    ConvertFields(record, target, "volume_unit", kVolumeUnits, kVolumeFields, std::size(kVolumeFields));
    if (ReadsAsZero(record, "item_volume"))
        FillFromTarget(record, target, "item_volume");
}
