// Lines counted by piece: quantities derived from totals, per-piece values from totals and
// quantities, and lines split into whole pieces and a remainder whose totals add up to the
// sheet's. Exact results are checked against unbounded integer arithmetic.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tavo/excel/import/WmsPackageSplit.h"
#include "src/numbers/BigInteger.h"
#include "src/params/ParamItem.h"

namespace wms_piece_split_test
{

using Fields = std::map<std::string, std::string>;

// Fields is a sorted map, so the children are added in the order of their names and not as a case
// writes them. The caller owns the row until it releases it.
std::unique_ptr<CAPPParamItem> Line(const Fields& fields)
{
    auto row = std::make_unique<CAPPParamItem>();
    row->name = "item";
    for (const auto& [name, value] : fields)
        row->AddChild(name, value, "");
    return row;
}

// Adds a field over the lines as integers in units of the eighth decimal, so no rounding can hide
// a difference. A line without the field counts as 0. For example 90 and 10 give the same text as
// a total of 100 read with eight decimals.
std::string Sum(const std::vector<std::unique_ptr<CAPPParamItem>>& lines, const char* field)
{
    CBigInteger sum;
    for (const auto& line : lines)
        sum.Add(CBigInteger(line->GetChildValue(field).empty() ? "0" : line->GetChildValue(field), 8));
    return sum.ToDecimalText(8);
}

// The quantity is written only when the total is a whole number of pieces: 100 by 25 gives 4. 100
// by 30 leaves the quantity empty and sets need_split to 1, and the result is still Done, so a
// caller cannot take Done to mean that a quantity is there. A weight of 0 counts as not given, and
// the planned 60 by 20 gives 3. With weight and volume both usable the weight decides: 4, not 9.
TEST(WmsPieceSplit, QuantitiesComeFromTheWeightRuleFirstThenTheVolumeRule)
{
    struct Case {
        const char* what;
        Fields fields;
        WmsPieceResult result;
        const char* quantity;
        // An empty text here also stands for a field that was never added.
        const char* needSplit;
    } cases[] = {
        {"whole pieces",
         {{"stock_meter", "piece"}, {"weight", "100"}, {"item_weight", "25"}},
         WmsPieceResult::Done,
         "4",
         ""},
        {"a remainder marks the line",
         {{"stock_meter", "piece"}, {"weight", "100"}, {"item_weight", "30"}},
         WmsPieceResult::Done,
         "",
         "1"},
        {"the planned weight stands in",
         {{"stock_meter", "piece"}, {"weight", "0"}, {"p_weight", "60"}, {"item_weight", "20"}},
         WmsPieceResult::Done,
         "3",
         ""},
        {"weight before volume",
         {{"stock_meter", "piece"},
          {"weight", "100"},
          {"item_weight", "25"},
          {"volume", "9"},
          {"item_volume", "1"}},
         WmsPieceResult::Done,
         "4",
         ""},
        {"volume alone",
         {{"stock_meter", "piece"}, {"volume", "2.5"}, {"item_volume", "0.5"}},
         WmsPieceResult::Done,
         "5",
         ""},
        {"eight decimals exact",
         {{"stock_meter", "piece"}, {"weight", "0.00000003"}, {"item_weight", "0.00000001"}},
         WmsPieceResult::Done,
         "3",
         ""},
        {"counted by box",
         {{"stock_meter", "box"}, {"weight", "100"}, {"item_weight", "25"}},
         WmsPieceResult::NotApplicable,
         "",
         ""},
        {"no way of counting",
         {{"weight", "100"}, {"item_weight", "25"}},
         WmsPieceResult::NotApplicable,
         "",
         ""},
        {"no per-piece value",
         {{"stock_meter", "piece"}, {"weight", "100"}},
         WmsPieceResult::NotApplicable,
         "",
         ""},
        {"beyond the arithmetic",
         {{"stock_meter", "piece"}, {"weight", "999999999999999"}, {"item_weight", "1"}},
         WmsPieceResult::Overflow,
         "",
         ""},
    };
    for (const Case& c : cases) {
        auto row = Line(c.fields);
        EXPECT_EQ(DeriveWmsQuantity("p_quantity", *row), c.result) << c.what;
        // Checked for the NotApplicable and Overflow cases too, where both fields have to stay
        // empty: a row that gets no quantity is not marked for splitting either.
        EXPECT_EQ(row->GetChildValue("p_quantity"), c.quantity) << c.what;
        EXPECT_EQ(row->GetChildValue("need_split"), c.needSplit) << c.what;
    }
}

// The number of pieces is p_quantity, or quantity when nothing is planned, and it may be
// fractional: 10 by 2.5 gives 4.00000000. Derived values are written with all eight decimals,
// while a value already in the row keeps its own text, such as 3.
TEST(WmsPieceSplit, MissingPerPieceValuesAreTheTotalOverThePiecesToEightDecimals)
{
    struct Case {
        const char* what;
        Fields fields;
        const char* field;
        const char* expected;
    } cases[] = {
        {"planned pieces",
         {{"stock_meter", "piece"}, {"p_quantity", "4"}, {"gross", "10"}},
         "item_gross",
         "2.50000000"},
        {"real pieces when none are planned",
         {{"stock_meter", "piece"}, {"quantity", "3"}, {"weight", "10"}},
         "item_weight",
         "3.33333333"},
        {"rounded half up",
         {{"stock_meter", "piece"}, {"quantity", "3"}, {"volume", "2"}},
         "item_volume",
         "0.66666667"},
        {"the planned total stands in",
         {{"stock_meter", "piece"}, {"quantity", "8"}, {"p_weight", "1"}},
         "item_weight",
         "0.12500000"},
        {"fractional pieces",
         {{"stock_meter", "piece"}, {"quantity", "2.5"}, {"weight", "10"}},
         "item_weight",
         "4.00000000"},
        {"a value already given stays",
         {{"stock_meter", "piece"}, {"p_quantity", "4"}, {"gross", "10"}, {"item_gross", "3"}},
         "item_gross",
         "3"},
        {"not counted by piece",
         {{"stock_meter", "kg"}, {"p_quantity", "4"}, {"gross", "10"}},
         "item_gross",
         ""},
        {"no pieces", {{"stock_meter", "piece"}, {"gross", "10"}}, "item_gross", ""},
    };
    for (const Case& c : cases) {
        auto row = Line(c.fields);
        // Done is expected even where there is nothing to fill, as with goods counted by kg or
        // without pieces. DeriveWmsQuantity answers NotApplicable for a row not counted by piece.
        EXPECT_EQ(FillWmsPerPieceValues(*row), WmsPieceResult::Done) << c.what;
        EXPECT_EQ(row->GetChildValue(c.field), c.expected) << c.what;
    }
    // Against unbounded arithmetic: per piece x pieces differs from the total by at most half a
    // unit of the eighth decimal times the pieces.
    for (int total = 1; total < 4000; total += 37) {
        // The divisors leave endless decimals for most totals, so the rounding is really used. For
        // 1.1 by 3 the value is 0.36666667; times 3 that is 1.10000001, one unit too much.
        for (int pieces : {3, 7, 9, 11, 13}) {
            const std::string totalText = std::to_string(total) + "." + std::to_string(total % 97);
            auto row =
                Line({{"stock_meter", "piece"}, {"quantity", std::to_string(pieces)}, {"weight", totalText}});
            ASSERT_EQ(FillWmsPerPieceValues(*row), WmsPieceResult::Done);
            const CBigInteger perPiece(row->GetChildValue("item_weight"), 8);
            // The pieces are a plain integer, so the product stays in units of the eighth decimal
            // and can be compared with the total directly.
            CBigInteger product = perPiece.Multiply(CBigInteger(pieces));
            CBigInteger negativeTotal;
            // The total is subtracted by adding its negative, made by putting a minus sign before
            // its digits. This needs a positive total, which holds because the loop starts at 1.
            negativeTotal.Parse("-" + CBigInteger(totalText, 8).ToString());
            product.Add(negativeTotal);
            // Half a unit per piece cannot be written as an integer, so the difference is doubled
            // and compared with the pieces. In the example of 1.1 by 3 the doubled difference is
            // 2, within the limit of 3.
            CBigInteger twice = product.Multiply(CBigInteger(2));
            if (twice.IsNegative())
                twice.Parse(twice.ToString().substr(1));
            EXPECT_FALSE(twice.IsGreaterThan(pieces))
                << totalText << " / " << pieces << " = " << perPiece.ToString();
        }
    }
}

// Whole pieces go to the first line and what is left becomes one piece with its own smaller
// per-piece value. 10 by 30 has no whole piece, so only the remainder line is filed; 90 by 30 has
// no remainder, so only the first is. Gross follows item_gross, 3 times 33 being 99, with 11 left.
// Volume has no per-piece value and is shared like the weight: 90 of 100 makes 4.5 of 5. The last
// three cases show that the split does not need need_split to be set.
TEST(WmsPieceSplit, ASplitLineAndItsRemainderAddUpToTheSheetsRow)
{
    struct Case {
        const char* what;
        Fields fields;
        std::vector<Fields> lines; // the fields each filed line must show
    } cases[] = {
        {"three pieces and a remainder",
         {{"stock_meter", "piece"}, {"weight", "100"}, {"item_weight", "30"}, {"need_split", "1"}},
         {{{"p_quantity", "3"}, {"item_weight", "30"}, {"weight", "90"}},
          {{"p_quantity", "1"}, {"item_weight", "10"}, {"weight", "10"}}}},
        {"less than one piece",
         {{"stock_meter", "piece"}, {"weight", "10"}, {"item_weight", "30"}, {"need_split", "1"}},
         {{{"p_quantity", "1"}, {"item_weight", "10"}, {"weight", "10"}}}},
        {"whole pieces only",
         {{"stock_meter", "piece"}, {"weight", "90"}, {"item_weight", "30"}, {"need_split", "1"}},
         {{{"p_quantity", "3"}, {"item_weight", "30"}}}},
        {"gross by its own per-piece value, volume in proportion",
         {{"stock_meter", "piece"},
          {"weight", "100"},
          {"item_weight", "30"},
          {"gross", "110"},
          {"item_gross", "33"},
          {"volume", "5"}},
         {{{"p_quantity", "3"}, {"weight", "90"}, {"gross", "99"}, {"volume", "4.5"}},
          {{"p_quantity", "1"},
           {"item_weight", "10"},
           {"weight", "10"},
           {"gross", "11"},
           {"volume", "0.5"}}}},
        {"the planned weight is split",
         {{"stock_meter", "piece"}, {"p_weight", "7"}, {"item_weight", "2"}},
         {{{"p_quantity", "3"}, {"p_weight", "6"}},
          {{"p_quantity", "1"}, {"item_weight", "1"}, {"p_weight", "1"}}}},
        {"the volume rule",
         {{"stock_meter", "piece"}, {"volume", "1"}, {"item_volume", "0.3"}},
         {{{"p_quantity", "3"}, {"volume", "0.9"}},
          {{"p_quantity", "1"}, {"item_volume", "0.1"}, {"volume", "0.1"}}}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CAPPParamItem>> filed;
        auto row = Line(c.fields);
        // The row is released because a successful split takes it over, and every line passed to
        // the callback belongs to the receiver, here the vector.
        ASSERT_EQ(SplitWmsOrderRow("p_quantity", row.release(),
                                   [&](CAPPParamItem* line) { filed.emplace_back(line); }),
                  WmsPieceResult::Done)
            << c.what;
        // Must stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(filed.size(), c.lines.size()) << c.what;
        for (size_t i = 0; i < filed.size(); ++i)
            for (const auto& [field, value] : c.lines[i])
                EXPECT_EQ(filed[i]->GetChildValue(field), value) << c.what << " line " << i << " " << field;
        // A total the row never had has to add up to 0, so the split may not bring in a weight,
        // gross or volume of its own.
        for (const char* total : {"weight", "p_weight", "gross", "volume"}) {
            const auto given = c.fields.find(total);
            EXPECT_EQ(Sum(filed, total),
                      CBigInteger(given != c.fields.end() ? given->second : "0", 8).ToDecimalText(8))
                << c.what << " " << total;
        }
    }
}

TEST(WmsPieceSplit, SplitsOverManyTotalsKeepTheSheetsTotalsExactly)
{
    for (int whole = 1; whole < 3000; whole += 53) {
        for (const char* perPiece : {"0.7", "3", "12.345", "0.00000007"}) {
            const std::string weight = std::to_string(whole) + ".123";
            const std::string gross = std::to_string(whole * 3) + ".5";
            std::vector<std::unique_ptr<CAPPParamItem>> filed;
            auto row = Line(
                {{"stock_meter", "piece"}, {"weight", weight}, {"item_weight", perPiece}, {"gross", gross}});
            // Here the pieces go to quantity, while the test above has them in p_quantity; the
            // first argument names the field to fill.
            ASSERT_EQ(SplitWmsOrderRow("quantity", row.release(),
                                       [&](CAPPParamItem* line) { filed.emplace_back(line); }),
                      WmsPieceResult::Done);
            EXPECT_EQ(Sum(filed, "weight"), CBigInteger(weight, 8).ToDecimalText(8))
                << weight << " by " << perPiece;
            EXPECT_EQ(Sum(filed, "gross"), CBigInteger(gross, 8).ToDecimalText(8))
                << weight << " by " << perPiece;
            // Every line holds its quantity times its per-piece weight exactly.
            for (const auto& line : filed)
                EXPECT_EQ(CBigInteger(line->GetChildValue("item_weight"), 8)
                              .Multiply(CBigInteger(line->GetChildValue("quantity"), 0))
                              .ToDecimalText(8),
                          CBigInteger(line->GetChildValue("weight"), 8).ToDecimalText(8))
                    << weight << " by " << perPiece;
        }
    }
}

// One row is counted by box, the other has no per-piece value, so no rule applies to either. The
// result is what tells the caller who owns the row: after NotApplicable it is still the caller's
// to file or free.
TEST(WmsPieceSplit, ALineThatCannotBeSplitIsNotFiledAndStaysWithTheCaller)
{
    for (const Fields& fields : {Fields{{"stock_meter", "box"}, {"weight", "100"}, {"item_weight", "30"}},
                                 Fields{{"stock_meter", "piece"}, {"weight", "100"}}}) {
        auto row = Line(fields);
        int filed = 0;
        // Passed with get and not release, so the unique_ptr frees the row at the end of the
        // round. If the split kept or deleted a row it refuses, that would free it twice.
        EXPECT_EQ(SplitWmsOrderRow("quantity", row.get(), [&](CAPPParamItem*) { ++filed; }),
                  WmsPieceResult::NotApplicable);
        EXPECT_EQ(filed, 0);
    }
}

} // namespace wms_piece_split_test
