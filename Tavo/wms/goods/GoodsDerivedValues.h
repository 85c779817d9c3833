#pragma once
// The values the goods editor derives while the user types: the package weight, the item and
// package volumes, the package dimension text and the item volume taken from the package. Each
// reads decimal texts as fixed-point numbers; a result that would not fit in 64 bits is not
// given, so the derived field keeps what it held.

#include <optional>
#include <string>

namespace goods_values
{

// A piece count: the leading digits of the text, 0 when there are none.
[[nodiscard]] long long ReadPieceCount(const std::string& text);

// item weight (6 decimals) x pieces, written with 6 decimals.
[[nodiscard]] std::optional<std::string> PackageWeight(const std::string& itemWeight,
                                                       const std::string& pieces);

struct BoxVolume {
    std::string unit;   // the volume unit the form ends up with ("cm3" when it had none)
    std::string volume; // written with 9 decimals
};
// Length x width x height in centimetres (3 decimals each) as a volume in the unit; an empty
// unit becomes "cm3", a unit other than "m3", "dm3" and "cm3" gives 0.
[[nodiscard]] std::optional<BoxVolume> VolumeOf(const std::string& l, const std::string& w,
                                                const std::string& h, const std::string& unit);

// "40x30x20" from the three package dimensions; nothing while one of them is empty.
[[nodiscard]] std::optional<std::string> PackageDimension(const std::string& l, const std::string& w,
                                                          const std::string& h);

// What the package piece count does to the item volume.
struct ItemVolumeStep {
    enum Kind { Keep, Write, Clear } kind = Keep;
    std::string volume; // for Write, with 6 decimals
};
// pieces > 0 and a package volume: the item volume follows the package when it is empty or
// zero, or was derived before (derived); pieces <= 0 empties a derived one.
[[nodiscard]] ItemVolumeStep ItemVolumeFromPackage(const std::string& packageVolume,
                                                   const std::string& pieces, const std::string& itemVolume,
                                                   bool derived);

} // namespace goods_values
