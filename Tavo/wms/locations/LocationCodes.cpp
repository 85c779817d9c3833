#include "Tavo/wms/locations/LocationCodes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace
{

struct RuleRow {
    const char* name;
    const char8_t* caption;
};

const RuleRow kRules[] = {
    {"row_floor_col", u8"排+层+列"}, {"region_row_floor_col", u8"区域+排+层+列"},
    {"row_col_floor", u8"排+列+层"}, {"region_row_col_floor", u8"区域+排+列+层"},
    {"col_floor_row", u8"列+层+排"}, {"region_col_floor_row", u8"区域+列+层+排"},
    {"col_row_floor", u8"列+排+层"}, {"region_col_row_floor", u8"区域+列+排+层"},
    {"row_floor", u8"排+层"},        {"region_row_floor", u8"区域+排+层"},
    {"row_col", u8"排+列"},          {"region_row_col", u8"区域+排+列"},
};

const RuleRow* FindRule(const std::string& rule)
{
    for (const RuleRow& row : kRules) {
        if (rule == row.name)
            return &row;
    }
    return nullptr;
}

enum class Part { Region, Row, Col, Floor };

std::vector<Part> PartsOf(const std::string& rule)
{
    std::vector<Part> parts;
    std::stringstream words(rule);
    std::string word;
    while (std::getline(words, word, '_')) {
        if (word == "region")
            parts.push_back(Part::Region);
        else if (word == "row")
            parts.push_back(Part::Row);
        else if (word == "col")
            parts.push_back(Part::Col);
        else if (word == "floor")
            parts.push_back(Part::Floor);
    }
    return parts;
}

bool Has(const std::vector<Part>& parts, Part part)
{
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

// The leading digits as a number; 0 without any.
long long LeadingNumber(const std::string& text)
{
    long long value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) || value > 100000000000LL)
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string DigitCode(const LocationPartCoding& coding, int index)
{
    const int width = std::clamp(coding.width, 1, 8);
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, LeadingNumber(coding.start) + index);
    return text;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The start code with the character at the position (from 0) advanced by the index; nothing
// when the position lies outside the start code, holds no ASCII letter, or the character would
// leave printable ASCII (after "Z" comes "[", as the codes have always read).
std::optional<std::string> LetterCode(const std::string& start, size_t position, int index)
{
    if (position >= start.size() || !IsAsciiLetter(start[position]))
        return std::nullopt;
    const int advanced = static_cast<unsigned char>(start[position]) + index;
    if (advanced > '~')
        return std::nullopt;
    std::string code = start;
    code[position] = static_cast<char>(advanced);
    return code;
}

std::optional<std::string> PartCode(const LocationPartCoding& coding, int index, bool dash)
{
    if (coding.type == "digit")
        return DigitCode(coding, index);
    if (dash)
        return coding.start.empty() ? std::nullopt : LetterCode(coding.start, coding.start.size() - 1, index);
    if (coding.width < 1)
        return std::nullopt;
    return LetterCode(coding.start, static_cast<size_t>(coding.width - 1), index);
}

// The separator before part n of a code of count parts.
const char* SeparatorBefore(size_t n, size_t count, const std::string& format)
{
    if (n == 0 || format == "format_string")
        return "";
    // The joined dash format leaves out the "-" between the two parts before the last one.
    if (format == "format_string_dash" && count >= 3 && n == count - 2)
        return "";
    return "-";
}

} // namespace

std::string LocationRuleCaption(const std::string& rule)
{
    const RuleRow* row = FindRule(rule);
    return row != nullptr ? std::string(reinterpret_cast<const char*>(row->caption)) : std::string();
}

const std::vector<std::string>& LocationRules()
{
    static const std::vector<std::string> rules = [] {
        std::vector<std::string> names;
        for (const RuleRow& row : kRules)
            names.emplace_back(row.name);
        return names;
    }();
    return rules;
}

std::vector<std::pair<std::string, std::string>> LocationFormatsOf(const std::string& rule)
{
    std::vector<std::pair<std::string, std::string>> formats;
    std::string text = LocationRuleCaption(rule);
    if (text.empty())
        return formats;
    for (size_t at = text.find('+'); at != std::string::npos; at = text.find('+', at))
        text[at] = '-';
    formats.emplace_back("format_dash", text);
    if (std::count(text.begin(), text.end(), '-') >= 2) {
        // The "-" before the last part stays; the one before it goes.
        const size_t last = text.rfind('-');
        const size_t before = text.rfind('-', last - 1);
        std::string joined = text;
        joined.erase(before, 1);
        formats.emplace_back("format_string_dash", joined);
    }
    std::string plain;
    for (const char c : text) {
        if (c != '-')
            plain.push_back(c);
    }
    formats.emplace_back("format_string", plain);
    return formats;
}

LocationBlockOutcome GenerateLocationBlock(const LocationBlock& block)
{
    LocationBlockOutcome outcome;
    const RuleRow* rule = FindRule(block.rule);
    if (rule == nullptr || block.rows <= 0)
        return outcome;
    const std::vector<Part> parts = PartsOf(block.rule);
    if (Has(parts, Part::Region) && block.region.empty())
        return outcome;
    const int cols = Has(parts, Part::Col) ? block.cols : 1;
    const int floors = Has(parts, Part::Floor) ? block.floors : 1;
    if (cols <= 0 || floors <= 0)
        return outcome;
    // Counted before anything is built, in 64 bits: the counts are typed.
    outcome.planned = static_cast<long long>(block.rows) * cols * floors;
    if (outcome.planned > kLargestLocationBlock) {
        outcome.result = LocationBlockResult::TooMany;
        return outcome;
    }
    const bool dash = block.format == "format_dash";
    const long long floorBase = LeadingNumber(block.floor.start);
    for (int r = 0; r < block.rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            for (int f = 0; f < floors; ++f) {
                GeneratedLocation location;
                location.y = r + 1;
                location.x = c + 1;
                location.z = static_cast<int>(floorBase + f);
                for (size_t n = 0; n < parts.size(); ++n) {
                    std::optional<std::string> code;
                    switch (parts[n]) {
                    case Part::Region:
                        code = block.region;
                        break;
                    case Part::Row:
                        code = PartCode(block.row, r, dash);
                        break;
                    case Part::Col:
                        code = PartCode(block.col, c, dash);
                        break;
                    case Part::Floor:
                        code = PartCode(block.floor, f, dash);
                        break;
                    }
                    if (!code) {
                        outcome.locations.clear();
                        outcome.result = LocationBlockResult::CodeOutside;
                        return outcome;
                    }
                    location.code += SeparatorBefore(n, parts.size(), block.format);
                    location.code += *code;
                }
                outcome.locations.push_back(std::move(location));
            }
        }
        // A request carries whole rows: after the row that reached the cap the rest waits.
        if (static_cast<long long>(outcome.locations.size()) >= kLocationsPerRequest) {
            outcome.cut = r + 1 < block.rows;
            break;
        }
    }
    outcome.result = outcome.locations.empty() ? LocationBlockResult::Nothing : LocationBlockResult::Built;
    return outcome;
}
