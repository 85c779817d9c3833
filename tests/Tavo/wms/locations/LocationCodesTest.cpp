// Batch creation of storage locations as tables against the generated block: the twelve rules in
// their three formats, digit widths, letter codes and their limits, the per-request cap after a
// row, the largest block, and every refusal building nothing.

#include "Tavo/wms/locations/LocationCodes.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Checks how a block of storage locations is turned into a list of codes and coordinates. Small
// helpers describe the parts and a sample block in zone A; the tests vary these, pass the block to
// GenerateLocationBlock and read the outcome. Where codes are compared, the result is asserted
// first, so a refused block with its empty list is not indexed. Expected values stand in tables as
// literals, which keeps them independent of the arithmetic under test. The tests share no state,
// so they can run in any order.
LocationPartCoding Digits(const char* start, int width)
{
    return {"digit", start, width};
}

// The default width of 1 suits a one-letter start, where the last character and the character at
// the width are the same one.
LocationPartCoding Letters(const char* start, int width = 1)
{
    return {"alpha", start, width};
}

// Zone A, rows 2 (width 2, from 1), columns 3 (width 2, from 1), floors 2 (width 1, from 1).
LocationBlock SampleBlock(const char* rule, const char* format)
{
    // The counts show which parts a rule uses: 2 x 3 x 2 gives 12 locations, rows and columns
    // alone give 6, rows and floors alone give 4.
    LocationBlock block;
    block.rows = 2;
    block.cols = 3;
    block.floors = 2;
    block.row = Digits("1", 2);
    block.col = Digits("1", 2);
    // One digit for floors against two for rows and columns makes a misplaced part visible: the
    // first place joins to "01101" with the floor in the middle and to "01011" with the floor
    // last.
    block.floor = Digits("1", 1);
    block.rule = rule;
    block.format = format;
    block.region = "A";
    return block;
}

// Three codes are enough to show which part advances first; count covers the length of the whole
// block.
struct RuleCase {
    const char* rule;
    size_t count;
    // The first three codes in the dash, joined-dash (empty: not offered) and joined formats.
    std::vector<std::string> dash;
    std::vector<std::string> joinedDash;
    std::vector<std::string> joined;
};

// The rule sets the order of the parts within a code, not the order of the list. Floors advance
// fastest, then columns, then rows: under row_floor_col the second code is floor 2 and the third
// is column 2, though the column is written last. col_floor_row walks the places in the same order
// with the parts rearranged, so its third code is "02-1-01".
TEST(LocationCodes, EveryRuleCodesItsPartsInItsOrderInEachFormat)
{
    const RuleCase cases[] = {
        {"row_floor_col",
         12,
         {"01-1-01", "01-2-01", "01-1-02"},
         {"011-01", "012-01", "011-02"},
         {"01101", "01201", "01102"}},
        {"region_row_floor_col",
         12,
         {"A-01-1-01", "A-01-2-01", "A-01-1-02"},
         {"A-011-01", "A-012-01", "A-011-02"},
         {"A01101", "A01201", "A01102"}},
        {"row_col_floor",
         12,
         {"01-01-1", "01-01-2", "01-02-1"},
         {"0101-1", "0101-2", "0102-1"},
         {"01011", "01012", "01021"}},
        {"region_row_col_floor",
         12,
         {"A-01-01-1", "A-01-01-2", "A-01-02-1"},
         {"A-0101-1", "A-0101-2", "A-0102-1"},
         {"A01011", "A01012", "A01021"}},
        {"col_floor_row",
         12,
         {"01-1-01", "01-2-01", "02-1-01"},
         {"011-01", "012-01", "021-01"},
         {"01101", "01201", "02101"}},
        {"region_col_floor_row",
         12,
         {"A-01-1-01", "A-01-2-01", "A-02-1-01"},
         {"A-011-01", "A-012-01", "A-021-01"},
         {"A01101", "A01201", "A02101"}},
        {"col_row_floor",
         12,
         {"01-01-1", "01-01-2", "02-01-1"},
         {"0101-1", "0101-2", "0201-1"},
         {"01011", "01012", "02011"}},
        {"region_col_row_floor",
         12,
         {"A-01-01-1", "A-01-01-2", "A-02-01-1"},
         {"A-0101-1", "A-0101-2", "A-0201-1"},
         {"A01011", "A01012", "A02011"}},
        {"row_floor", 4, {"01-1", "01-2", "02-1"}, {}, {"011", "012", "021"}},
        {"region_row_floor",
         4,
         {"A-01-1", "A-01-2", "A-02-1"},
         {"A01-1", "A01-2", "A02-1"},
         {"A011", "A012", "A021"}},
        {"row_col", 6, {"01-01", "01-02", "01-03"}, {}, {"0101", "0102", "0103"}},
        {"region_row_col",
         6,
         {"A-01-01", "A-01-02", "A-01-03"},
         {"A01-01", "A01-02", "A01-03"},
         {"A0101", "A0102", "A0103"}},
    };
    for (const RuleCase& c : cases) {
        const auto formats = LocationFormatsOf(c.rule);
        const std::vector<std::pair<const char*, const std::vector<std::string>*>> wanted = {
            {"format_dash", &c.dash}, {"format_string_dash", &c.joinedDash}, {"format_string", &c.joined}};
        // The number of offered formats has to agree with the table: row_floor has no joined-dash
        // codes and offers two, region_row_floor offers three.
        ASSERT_EQ(formats.size(), c.joinedDash.empty() ? 2U : 3U) << c.rule;
        for (const auto& [format, codes] : wanted) {
            SCOPED_TRACE(std::string(c.rule) + " " + format);
            if (codes->empty())
                continue;
            const LocationBlockOutcome outcome = GenerateLocationBlock(SampleBlock(c.rule, format));
            ASSERT_EQ(outcome.result, LocationBlockResult::Built);
            // Asserted rather than expected, because the loop below indexes the list and would
            // read past the end of a shorter one.
            ASSERT_EQ(outcome.locations.size(), c.count);
            for (size_t n = 0; n < codes->size(); ++n)
                EXPECT_EQ(outcome.locations[n].code, (*codes)[n]);
        }
    }
}

TEST(LocationCodes, CoordinatesCountRowsAndColumnsFromOneAndFloorsFromTheirStart)
{
    const LocationBlockOutcome outcome =
        GenerateLocationBlock(SampleBlock("region_row_floor_col", "format_dash"));
    // Floors run inside columns here: index 1 is row 1, column 1, floor 2; index 2 is row 1,
    // column 2, floor 1; the last one stands in row 2. So y follows the row, x the column and z
    // the floor.
    ASSERT_EQ(outcome.locations.size(), 12U);
    const GeneratedLocation& second = outcome.locations[1];
    EXPECT_EQ(second.y, 1);
    EXPECT_EQ(second.x, 1);
    EXPECT_EQ(second.z, 2);
    EXPECT_EQ(outcome.locations[2].x, 2);
    EXPECT_EQ(outcome.locations.back().y, 2);
    // A floor start of 0 counts from 0; letters as the start make z the floor index.
    LocationBlock zero = SampleBlock("row_floor_col", "format_dash");
    zero.floor = Digits("0", 1);
    EXPECT_EQ(GenerateLocationBlock(zero).locations[0].z, 0);
    zero.floor = Letters("A");
    EXPECT_EQ(GenerateLocationBlock(zero).locations[1].z, 1);
    // Two-part rules run one dimension: every location of "row_floor" stands in column 1.
    LocationBlock rowFloor = SampleBlock("row_floor", "format_dash");
    rowFloor.cols = 7;
    // The loop binds to a member of the returned temporary, which keeps the whole outcome alive
    // until the loop ends.
    for (const GeneratedLocation& location : GenerateLocationBlock(rowFloor).locations)
        EXPECT_EQ(location.x, 1);
}

// The index counts steps from the start code, so 0 is the start itself.
struct PartCase {
    LocationPartCoding coding;
    const char* format;
    int index;
    const char* expected; // null: refused
};

TEST(LocationCodes, DigitsAndLettersAdvanceByTheirIndex)
{
    const PartCase cases[] = {
        {Digits("1", 3), "format_dash", 1, "002"},
        {Digits("8", 1), "format_dash", 9, "17"},        // wider than the width: written in full
        {Digits("x", 2), "format_dash", 4, "04"},        // no leading digits: from 0
        {Digits("1", 12), "format_dash", 0, "00000001"}, // widths stop at 8
        {Letters("A"), "format_dash", 2, "C"},
        {Letters("Z"), "format_dash", 1, "["},           // after Z the next code, as the codes always read
        {Letters("KA"), "format_dash", 3, "KD"},         // the last character advances
        {Letters("KA", 1), "format_string", 3, "NA"},    // joined: the character at the width advances
        {Letters("z"), "format_dash", 5, nullptr},       // past "~": outside printable ASCII
        {Letters("KA", 3), "format_string", 0, nullptr}, // the width reads past the start code
        {Letters("1"), "format_dash", 0, nullptr},       // no letter to advance
        {Letters(""), "format_dash", 0, nullptr},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.coding.start + " " + c.format + " " + std::to_string(c.index));
        LocationBlock block;
        // The part is read from the last location, so index + 1 rows put the wanted step there:
        // index 9 needs ten rows, and 8 + 9 gives "17". For "z", which is 122, the first four
        // steps still reach "~" at 126 and only the sixth row fails at 127, yet the whole block is
        // refused.
        block.rows = c.index + 1;
        block.floors = 1;
        block.row = c.coding;
        block.floor = Digits("1", 1);
        // This rule names neither zone nor column, so region and cols can stay unset.
        block.rule = "row_floor";
        block.format = c.format;
        const LocationBlockOutcome outcome = GenerateLocationBlock(block);
        if (c.expected == nullptr) {
            EXPECT_EQ(outcome.result, LocationBlockResult::CodeOutside);
            EXPECT_TRUE(outcome.locations.empty());
            continue;
        }
        // A failure has to stop the test here, since back() on an empty list is undefined.
        ASSERT_EQ(outcome.result, LocationBlockResult::Built);
        // The row part: the code without its floor "1" and the separator before it.
        std::string code = outcome.locations.back().code;
        // "002-1" becomes "002-" and then "002"; the joined "NA1" becomes "NA" and has no dash to
        // drop. This relies on the floor being exactly one character.
        code.pop_back();
        if (!code.empty() && code.back() == '-')
            code.pop_back();
        EXPECT_EQ(code, c.expected);
    }
}

struct CapCase {
    int rows;
    int cols;
    int floors;
    LocationBlockResult result;
    size_t sent;
    bool cut;
};

// Rows are added whole until at least 8000 locations are collected. With 900 to a row, eight rows
// give 7200, so a ninth goes in and makes 8100: for nine rows that is everything, for ten it
// leaves one over and sets cut. The size limit applies to the full block instead: 50 x 100 x 10 is
// 50000 and passes, while 51 rows make 51000 and nothing is built.
TEST(LocationCodes, ARequestCarriesWholeRowsUpToTheCapAndHugeBlocksAreRefused)
{
    const CapCase cases[] = {
        {100, 10, 10, LocationBlockResult::Built, 8000, true},   // 80 rows; the last 20 wait
        {1, 100, 100, LocationBlockResult::Built, 10000, false}, // one row goes whole
        {9, 30, 30, LocationBlockResult::Built, 8100, false},    // the 8000th falls in the last row
        {10, 30, 30, LocationBlockResult::Built, 8100, true},
        {50, 100, 10, LocationBlockResult::Built, 8000, true}, // exactly the largest block
        {51, 100, 10, LocationBlockResult::TooMany, 0, false},
        {9999, 9999, 9999, LocationBlockResult::TooMany, 0, false}, // counted in 64 bits
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols) + "x" + std::to_string(c.floors));
        LocationBlock block = SampleBlock("row_col_floor", "format_string");
        block.rows = c.rows;
        block.cols = c.cols;
        block.floors = c.floors;
        // Four digits hold the largest count in the table, 9999, so the parts keep one width in a
        // format that has no separators.
        block.row = Digits("1", 4);
        block.col = Digits("1", 4);
        block.floor = Digits("1", 4);
        const LocationBlockOutcome outcome = GenerateLocationBlock(block);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.locations.size(), c.sent);
        EXPECT_EQ(outcome.cut, c.cut);
        // A refused block still reports its full size. The cast comes before the first
        // multiplication, so the product is formed in 64 bits: 9999 cubed is 999700029999, far
        // beyond a 32-bit int.
        if (c.result == LocationBlockResult::TooMany) {
            EXPECT_EQ(outcome.planned, static_cast<long long>(c.rows) * c.cols * c.floors);
        }
    }
}

TEST(LocationCodes, NothingIsBuiltWithoutARuleAZoneOrACount)
{
    // Each of the five blocks differs from a buildable one in a single respect, so its refusal can
    // come from that alone.
    LocationBlock noRule = SampleBlock("", "format_dash");
    LocationBlock unknownRule = SampleBlock("row_row", "format_dash");
    LocationBlock noZone = SampleBlock("region_row_col", "format_dash");
    noZone.region.clear();
    LocationBlock noRows = SampleBlock("row_col", "format_dash");
    noRows.rows = 0;
    LocationBlock noColumns = SampleBlock("row_col", "format_dash");
    noColumns.cols = 0;
    // Floors do not matter to a rule without them.
    LocationBlock rowCol = SampleBlock("row_col", "format_dash");
    rowCol.floors = 0;
    for (const LocationBlock* block : {&noRule, &unknownRule, &noZone, &noRows, &noColumns}) {
        const LocationBlockOutcome outcome = GenerateLocationBlock(*block);
        EXPECT_EQ(outcome.result, LocationBlockResult::Nothing) << block->rule;
        EXPECT_TRUE(outcome.locations.empty());
    }
    // Two rows by three columns; the zero floor count is ignored, not multiplied in.
    EXPECT_EQ(GenerateLocationBlock(rowCol).locations.size(), 6U);
}

TEST(LocationCodes, TheJoinedDashFormatIsOfferedForRulesOfThreeOrFourParts)
{
    // Joining name and caption into one string lets a single comparison cover the names, the
    // captions and their order.
    const auto offered = [](const char* rule) {
        std::vector<std::string> names;
        for (const auto& [name, caption] : LocationFormatsOf(rule))
            names.push_back(name + "=" + caption);
        return names;
    };
    EXPECT_EQ(offered("row_floor"),
              (std::vector<std::string>{Utf8(u8"format_dash=排-层"), Utf8(u8"format_string=排层")}));
    // With three parts the only dash stands before the last part; with four, as below, another one
    // follows the zone.
    EXPECT_EQ(offered("region_row_floor"), (std::vector<std::string>{Utf8(u8"format_dash=区域-排-层"),
                                                                     Utf8(u8"format_string_dash=区域排-层"),
                                                                     Utf8(u8"format_string=区域排层")}));
    EXPECT_EQ(offered("region_row_floor_col"),
              (std::vector<std::string>{Utf8(u8"format_dash=区域-排-层-列"),
                                        Utf8(u8"format_string_dash=区域-排层-列"),
                                        Utf8(u8"format_string=区域排层列")}));
    // An empty rule gives an empty list, not a default choice of formats.
    EXPECT_TRUE(offered("").empty());
}

} // namespace
