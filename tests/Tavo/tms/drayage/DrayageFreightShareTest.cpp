// The run freight shared over the goods lines by each sharing mode: whole units on every line but
// the last one with a record, the rest there in the fee format, and blank cells where nothing
// can be divided.

#include "Tavo/tms/drayage/DrayageFreightShare.h"
#include "Tavo/schema/registry/RZTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

// One goods line to build. All three values are text, as the record holds them, so a case can also
// pass an empty or non-numeric basis such as "abc", which counts as 0.
struct DrayageLineSpec {
    const char* field; // null: a grid row without a line record
    const char* value;
    const char* unit;
};

// One call of ShareDrayageFreight and the cells it must return, with expected[i] belonging to
// lines[i].
struct DrayageShareCase {
    const char* name;
    const char* mode;
    // A whole number of hundredths: 10000 is 100.00 and -500 is -5.00.
    INT64 freight; // at 2 decimals
    // Pads the rest to the full decimals, 34 becoming 34.00. A line that takes the whole freight
    // alone stays unpadded: -500 gives "-5" even with this set.
    bool fillZero;
    std::vector<DrayageLineSpec> lines;
    // nullopt is a blank cell, which differs from "0". Text is compared exactly, so "34" and
    // "34.00" are different results.
    std::vector<std::optional<std::string>> expected; // empty: the mode shares nothing
};

// Bases are brought to one unit before dividing: 1 t, 1000 kg and 2000000 g stand as 1:1:2, so
// 100.00 splits into 25, 25 and 50. Zero freight over two lines leaves blanks, while a single line
// shows "0".
const DrayageShareCase kDrayageShareCases[] = {
    {"BillOverThree",
     "bill",
     10000,
     false,
     {{"piece", "1", ""}, {"piece", "1", ""}, {"piece", "1", ""}},
     {"33", "33", "34"}},
    {"BillLastZeroFilled",
     "bill",
     10000,
     true,
     {{"piece", "1", ""}, {"piece", "1", ""}, {"piece", "1", ""}},
     {"33", "33", "34.00"}},
    {"WeightInMixedUnits",
     "weight",
     10000,
     false,
     {{"weight", "1", "t"}, {"weight", "1000", "kg"}, {"weight", "2000000", "g"}},
     {"25", "25", "50"}},
    {"PoundsCountAsTonnes",
     "weight",
     10000,
     false,
     {{"weight", "10", "lb"}, {"weight", "0.0045", "t"}},
     {"50", "50"}},
    {"TotalFeeByWholePart",
     "total_fee",
     19000,
     false,
     {{"total_fee", "12.9", ""}, {"total_fee", "7.5", ""}},
     {"120", "70"}},
    {"PieceByWholePart",
     "piece",
     10000,
     false,
     {{"piece", "3", ""}, {"piece", "abc", ""}, {"piece", "1", ""}},
     {"75", "0", "25"}},
    {"VolumeInLitres",
     "volume",
     9000,
     false,
     {{"volume", "1000", "dm3"}, {"volume", "2", "m3"}},
     {"30", "60"}},
    {"SingleLineTakesAllEvenNegative", "bill", -500, true, {{"piece", "1", ""}}, {"-5"}},
    {"SingleLineTakesZero", "weight", 0, false, {{"weight", "0", "t"}}, {"0"}},
    {"ZeroFreightLeavesAllBlank",
     "bill",
     0,
     false,
     {{"piece", "1", ""}, {"piece", "1", ""}},
     {std::nullopt, std::nullopt}},
    {"ZeroBasesLeaveAllBlank",
     "weight",
     10000,
     false,
     {{"weight", "0", "t"}, {"weight", "", "t"}},
     {std::nullopt, std::nullopt}},
    // The row without a record takes no share; the last line with one takes the rest.
    {"RowWithoutRecordLast",
     "bill",
     10000,
     false,
     {{"piece", "1", ""}, {"piece", "1", ""}, {nullptr, "", ""}},
     {"50", "50", std::nullopt}},
    {"ManualSharesNothing", "manual", 10000, false, {{"piece", "1", ""}, {"piece", "1", ""}}, {}},
    {"EmptyModeIsManual", "", 10000, false, {{"piece", "1", ""}, {"piece", "1", ""}}, {}},
    // A code from elsewhere never names the field shared by.
    {"UnknownCodeIsManual", "d_freight", 10000, false, {{"d_freight", "1", ""}, {"d_freight", "1", ""}}, {}},
};

TEST(DrayageFreightShareTest, SharesByEachModeOverEachLineSet)
{
    for (const DrayageShareCase& c : kDrayageShareCases) {
        SCOPED_TRACE(c.name);
        // Keeps the records alive, since lines holds bare pointers. Rows without a record are
        // missing here, so the two vectors may differ in length.
        std::vector<std::unique_ptr<CRZTable>> owned;
        std::vector<const CRZTable*> lines;
        for (const DrayageLineSpec& spec : c.lines) {
            if (spec.field == nullptr) {
                // The null keeps its place, so later cells still line up with their rows.
                lines.push_back(nullptr);
                continue;
            }
            auto line = std::make_unique<CRZTable>();
            line->SetValue(spec.field, spec.value);
            // The one unit goes into both fields, so a case needs no separate unit for weight and
            // volume.
            line->SetValue("unit_of_weight", spec.unit);
            line->SetValue("unit_of_volume", spec.unit);
            // The pointer must be taken before the move below empties line.
            lines.push_back(line.get());
            owned.push_back(std::move(line));
        }
        const DrayageFreightCells cells = ShareDrayageFreight(c.mode, c.freight, 2, c.fillZero, lines);
        // Blank cells alone do not mean unshared: zero freight in "bill" mode still reports
        // shared, with a nullopt for each line.
        EXPECT_EQ(cells.shared, !c.expected.empty());
        // Stops the test here, because the loop below indexes both vectors by the same i.
        ASSERT_EQ(cells.cells.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            SCOPED_TRACE(i);
            // Must be an ASSERT: the text comparison below dereferences both optionals.
            ASSERT_EQ(cells.cells[i].has_value(), c.expected[i].has_value());
            if (c.expected[i].has_value()) {
                EXPECT_EQ(cells.cells[i]->str(), *c.expected[i]);
            }
        }
    }
}

TEST(DrayageFreightShareTest, SharesAlwaysAddUpToTheRunFreight)
{
    // Bases that divide badly: the whole units and the rest still make the freight exactly.
    std::vector<std::unique_ptr<CRZTable>> owned;
    std::vector<const CRZTable*> lines;
    // The bases total 8.77, so 0.3333 of them earns about 46.92 of 1234.56, never a whole unit.
    for (const char* weight : {"0.3333", "0.3333", "0.3334", "7.77"}) {
        auto line = std::make_unique<CRZTable>();
        line->SetValue("weight", weight);
        line->SetValue("unit_of_weight", "t");
        lines.push_back(line.get());
        owned.push_back(std::move(line));
    }
    const DrayageFreightCells cells = ShareDrayageFreight("weight", 123456, 2, false, lines);
    double sum = 0;
    for (const auto& cell : cells.cells) {
        ASSERT_TRUE(cell.has_value());
        sum += std::stod(cell->str());
    }
    // The first three cells are whole numbers and add without rounding error; only the last brings
    // a fraction.
    EXPECT_DOUBLE_EQ(sum, 1234.56);
    // Whole units taken from 1234.56 always leave .56, so the last cell must show a decimal point.
    EXPECT_EQ(cells.cells.back()->str().find('.') != std::string::npos, true);
}

TEST(DrayageFreightShareTest, OnlyTheSixCodesAreModes)
{
    for (const char* code : {"manual", "total_fee", "bill", "piece", "weight", "volume"})
        EXPECT_EQ(DrayageShareModeOf(code).str(), code);
    // Matching is exact, with no trimming or case folding: "weight " and "BILL" fall back to
    // manual, which shares nothing.
    for (const char* code : {"", "fee", "r_piece", "BILL", "weight "})
        EXPECT_EQ(DrayageShareModeOf(code).str(), "manual") << code;
}

} // namespace
