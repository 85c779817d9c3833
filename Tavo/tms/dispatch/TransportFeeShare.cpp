#include "Tavo/tms/dispatch/TransportFeeShare.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr int kMeasureDecimals = 4;

// The leading whole number of a text: 12.9 is 12, a text without digits 0.
INT64 WholePart(const CString& text)
{
    return std::strtoll(text.str().c_str(), nullptr, 10);
}

// Tons at four decimals from a weight in the line's unit; an unknown unit counts as tons.
INT64 ShareWeightToTon(const CString& unit, INT64 weight)
{
    if (unit == "kg")
        return FixedScaleDown(weight, 3);
    if (unit == "g")
        return FixedScaleDown(weight, 6);
    if (unit == "lb") {
        INT64 kilograms = 0;
        if (!FixedCheckedMulScaleDown(weight, 4535924, 7, kilograms))
            return 0;
        return FixedScaleDown(kilograms, 3);
    }
    return weight;
}

// Cubic metres at four decimals; an unknown unit counts as cubic metres.
INT64 ShareVolumeToM3(const CString& unit, INT64 volume)
{
    if (unit == "cm3")
        return FixedScaleDown(volume, 6);
    if (unit == "dm3")
        return FixedScaleDown(volume, 3);
    return volume;
}

} // namespace

std::vector<FeeShareLine> MeasureFeeShareLines(const CString& shareType,
                                               const std::vector<const CRZTable*>& lines, bool dispatched)
{
    const char* weight = dispatched ? "r_weight" : "weight";
    const char* volume = dispatched ? "r_volume" : "volume";
    const char* piece = dispatched ? "r_piece" : "piece";
    const CString field = shareType == "fee" ? CString("total_fee") : shareType;
    std::vector<FeeShareLine> measured;
    measured.reserve(lines.size());
    for (const CRZTable* line : lines) {
        FeeShareLine share;
        if (line != nullptr) {
            share.kind = shareType == "bill" ? FeeShareKind::Bill : FeeShareKind::Measure;
            if (shareType == "weight")
                share.measure =
                    ShareWeightToTon(line->GetValue("unit_of_weight"),
                                     ParseFixedPoint(line->GetValue(weight).str(), kMeasureDecimals));
            else if (shareType == "volume")
                share.measure =
                    ShareVolumeToM3(line->GetValue("unit_of_volume"),
                                    ParseFixedPoint(line->GetValue(volume).str(), kMeasureDecimals));
            else if (shareType == "piece")
                share.measure = WholePart(line->GetValue(piece));
            else if (shareType != "bill")
                share.measure = WholePart(line->GetValue(field));
        }
        measured.push_back(share);
    }
    return measured;
}
