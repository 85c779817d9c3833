/*
 * Works out in six-decimal fixed point what is left of an item once the portions are taken off.
 * ComputeUnpackRemainder reads the portion count once and runs each measure through UnpackLess,
 * where a bad text or an overflow empties that one result and leaves the others. Negative
 * remainders are returned as they are, for the caller to judge.
 */
#include "Tavo/wms/unpack/UnpackArithmetic.h"

#include "src/numbers/FixedPoint.h"

#include <cctype>
#include <climits>

namespace
{

constexpr int kUnpackDecimals = 6;

std::optional<INT64> UnpackFixed(const std::string& text)
{
    INT64 value = 0;
    if (!ParseFixedPointChecked(text.c_str(), kUnpackDecimals, value))
        return std::nullopt;
    return value;
}

// source - n * portion, or nothing when a step does not fit in 64 bits.
std::optional<std::string> UnpackLess(const std::string& source, int portions, const std::string& portion)
{
    const std::optional<INT64> whole = UnpackFixed(source);
    const std::optional<INT64> part = UnpackFixed(portion);
    INT64 taken = 0;
    INT64 left = 0;
    // For "10" less 3 portions of "2.5": 10000000 - 7500000 = 2500000, which is 2.5. LLONG_MIN is
    // refused because it has no positive counterpart, so -taken would overflow.
    if (!whole || !part || !FixedCheckedMul(*part, portions, taken) || taken == LLONG_MIN ||
        !FixedCheckedAdd(*whole, -taken, left))
        return std::nullopt;
    return FixedToString(left, kUnpackDecimals);
}

} // namespace

int UnpackPortionCount(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    long long count = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        count = count * 10 + (text[at] - '0');
        // Stopping at the first excess keeps count itself from overflowing on a long run of
        // digits; "-99999999999" gives -INT_MAX.
        if (count > INT_MAX) {
            count = INT_MAX;
            break;
        }
    }
    return static_cast<int>(negative ? -count : count);
}

UnpackRemainder ComputeUnpackRemainder(const UnpackInput& input)
{
    const int portions = UnpackPortionCount(input.portions);
    UnpackRemainder remainder;
    remainder.weight = UnpackLess(input.itemWeight, portions, input.portionWeight);
    const std::optional<INT64> gross = UnpackFixed(input.itemGross);
    if (gross && *gross > 0)
        remainder.gross = UnpackLess(input.itemGross, portions, input.portionWeight);
    remainder.volume = UnpackLess(input.itemVolume, portions, input.portionVolume);
    return remainder;
}
