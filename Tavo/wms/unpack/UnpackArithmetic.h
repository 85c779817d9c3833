#pragma once
// What remains of one source item after n equal portions are split off it: weights, gross
// weights and volumes per single item, as six-decimal texts. A product or difference that does
// not fit leaves its field as it was rather than wrapping.

#include <optional>
#include <string>

// The number of portions: the leading whole number of the text ("2.5" is 2, empty is 0), kept
// within the range of an int.
[[nodiscard]] int UnpackPortionCount(const std::string& text);

struct UnpackInput {
    std::string portions;      // quantity
    std::string itemWeight;    // item_weight
    std::string itemGross;     // item_gross
    std::string itemVolume;    // item_volume
    std::string portionWeight; // item_un_weight
    std::string portionVolume; // item_un_volume
};

// The new texts of the remainder fields; an empty optional leaves the field as it shows.
struct UnpackRemainder {
    std::optional<std::string> weight; // item_r_weight
    std::optional<std::string> gross;  // item_r_gross: only while the source's gross is above zero
    std::optional<std::string> volume; // item_r_volume
};

// The source less n times the portion. The gross remainder takes off the portions' weight.
[[nodiscard]] UnpackRemainder ComputeUnpackRemainder(const UnpackInput& input);
