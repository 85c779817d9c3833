#pragma once
// The codes of a block of storage locations: one location per cell of rows x columns x floors,
// each coded by a rule (which parts, in which order) and a format (the separators), its part
// codes numbered in digits or advanced in letters from their start codes.

#include <optional>
#include <string>
#include <vector>

struct LocationPartCoding {
    std::string type;  // "digit" digits; anything else letters
    std::string start; // the start code
    int width = 1; // digits: the width with leading zeros; letters: the position advanced (joined formats)
};

struct LocationBlock {
    int rows = 0;
    int cols = 0;
    int floors = 0;
    LocationPartCoding row;
    LocationPartCoding col;
    LocationPartCoding floor;
    std::string rule;   // "row_floor_col", "region_row_floor_col", ...
    std::string format; // "format_dash", "format_string_dash", "format_string"
    std::string region; // the zone, for the rules with a zone part
};

struct GeneratedLocation {
    int y = 0; // row index + 1
    int x = 0; // column index + 1
    int z = 0; // the floor start as a number + floor index
    std::string code;
};

enum class LocationBlockResult {
    Built,       // the locations are ready to be sent
    Nothing,     // nothing to send, no message (no rule, no zone, no rows)
    TooMany,     // the block holds more locations than one request may create
    CodeOutside, // a letter code would leave printable ASCII or its start code: nothing is sent
};

struct LocationBlockOutcome {
    LocationBlockResult result = LocationBlockResult::Nothing;
    std::vector<GeneratedLocation> locations;
    // True when whole rows were left out after the row that reached the per-request cap.
    bool cut = false;
    long long planned = 0; // the locations the block holds
};

// The locations of one request stop after the row during which this many were built.
inline constexpr long long kLocationsPerRequest = 8000;
// A block of more locations than this is refused before anything is built.
inline constexpr long long kLargestLocationBlock = 50000;

// The caption of a rule ("区域+排+层+列", UTF-8); empty for an unknown rule.
[[nodiscard]] std::string LocationRuleCaption(const std::string& rule);
// The rules in the order the drop-down offers them.
[[nodiscard]] const std::vector<std::string>& LocationRules();
// The formats a rule offers, with their captions (UTF-8), first the dash format.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> LocationFormatsOf(const std::string& rule);

// Builds the block's locations (rows outermost, floors innermost).
[[nodiscard]] LocationBlockOutcome GenerateLocationBlock(const LocationBlock& block);
