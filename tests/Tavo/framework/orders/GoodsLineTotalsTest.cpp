// The exact-decimal totals of a goods line, each case checked against a reference computed
// exactly on 128-bit integers: every stock meter and both quantity fields, with a real grid
// row and without one, stock-in measurements, cut against rounded, negative values, and numbers
// too large for the printed ratio, which change nothing.

#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/RZTable.h"
#include "tests/Tavo/controls/grid/GridFixture.h"
#include "tests/support/DecimalReference.h"

#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace ref = decimal_reference;

struct LineInputs {
    std::string meter, q, w, g, v, a, l, cw, cv;
};

const char* const kOutputs[] = {"piece", "gross", "weight", "volume", "area", "length"};

void FillLine(CRZTable& line, const LineInputs& in, const std::string& quantityField)
{
    line.SetValue("stock_meter", in.meter);
    line.SetValue(quantityField, in.q);
    line.SetValue("item_weight", in.w);
    line.SetValue("item_gross", in.g);
    line.SetValue("item_volume", in.v);
    line.SetValue("item_area", in.a);
    line.SetValue("item_length", in.l);
    line.SetValue("item_c_weight", in.cw);
    line.SetValue("item_c_volume", in.cv);
}

// q / d * x, printed with four decimals (half away from zero) and cut to x's scale; 0 when d is
// not greater than 0.
ref::Decimal Ratio(const ref::Decimal& q, const ref::Decimal& d, const ref::Decimal& x)
{
    if (d.units <= 0)
        return {0, x.scale};
    return ref::Rescale(ref::Div(ref::Mul(q, x), d, x.scale + 4, true), x.scale);
}

// What the line must hold afterwards, field by field, from the rules of the totals.
std::map<std::string, std::string> ReferenceTotals(const LineInputs& in, const std::string& quantityField)
{
    const auto read = [](const std::string& text) { return ref::Read(text, 6); };
    const ref::Decimal q = read(in.q);
    const ref::Decimal g = read(in.g);
    const ref::Decimal a = read(in.a);
    const ref::Decimal l = read(in.l);
    const ref::Decimal w = read(in.cw).units > 0 ? read(in.cw) : read(in.w);
    const ref::Decimal v = read(in.cv).units > 0 ? read(in.cv) : read(in.v);
    const std::string prefix = quantityField == "p_quantity" ? "p_" : "";
    const ref::Decimal* divisor = in.meter == "weight" ? &w : in.meter == "volume" ? &v : nullptr;
    std::map<std::string, std::string> out;
    ref::Decimal count{0, 3};
    std::string piece;
    if (in.meter == "piece") {
        count = ref::Rescale(q, 3);
        out["area"] = ref::ExactText(ref::Mul(a, count));
        out["length"] = ref::ExactText(ref::Mul(l, count));
        piece = ref::ExactText(q);
    } else if (divisor != nullptr) {
        count = {Ratio(q, *divisor, {1000, 0}).units, 3};
        piece = divisor->units > 0 ? ref::PlainText(ref::Div(q, *divisor, 3, true)) : "0.000";
    }
    out[prefix + "piece"] = piece;
    out[prefix + "gross"] = ref::ExactText(ref::Mul(g, count));
    const std::pair<const char*, ref::Decimal> measures[] = {
        {"weight", w}, {"volume", v}, {"area", a}, {"length", l}};
    for (const auto& [name, perItem] : measures) {
        std::string text;
        if (in.meter == "piece")
            text = ref::ExactText(ref::Mul(perItem, q));
        else if (in.meter == name)
            text = ref::ExactText(q);
        else if (divisor != nullptr)
            text = ref::ExactText(Ratio(q, *divisor, perItem));
        out[prefix + name] = text;
    }
    return out;
}

void ExpectLineHolds(const CRZTable& line, const std::map<std::string, std::string>& expected,
                     const std::string& what)
{
    for (const auto& [field, text] : expected)
        EXPECT_EQ(line.GetValue(field).str(), text) << what << ": " << field;
}

struct SpecCase {
    LineInputs in;
    const char* quantityField;
    std::map<std::string, std::string> expected; // stated outright, beside the reference
    bool plainDecimals = true;                   // the reference reads plain decimals of 38 digits at most
};

const SpecCase kSpecCases[] = {
    {{"piece", "3", "1.5", "1.6", "0.02", "", "", "", ""},
     "quantity",
     {{"piece", "3.0"},
      {"gross", "4.8"},
      {"weight", "4.5"},
      {"volume", "0.06"},
      {"area", "0.0"},
      {"length", "0.0"}}},
    {{"weight", "10", "4", "4.2", "0.2", "", "", "", ""},
     "quantity",
     {{"piece", "2.500"}, {"gross", "10.5"}, {"weight", "10.0"}, {"volume", "0.5"}}},
    {{"volume", "1", "", "2", "0.3", "", "", "", ""},
     "quantity",
     {{"piece", "3.333"}, {"gross", "6.666"}, {"volume", "1.0"}}},
    {{"weight", "7", "0", "3", "1", "2", "5", "", ""},
     "quantity",
     {{"piece", "0.000"}, {"gross", "0.0"}, {"volume", "0.0"}, {"area", "0.0"}, {"length", "0.0"}}},
    // More than three fraction digits: the gross and the first area use 2.345, the rest 2.3456789.
    {{"piece", "2.3456789", "2", "1", "1", "10", "", "", ""},
     "quantity",
     {{"gross", "2.345"}, {"weight", "4.691356"}, {"area", "23.45678"}}},
    {{"piece", "2.3456789", "2", "1", "1", "10", "", "", ""},
     "p_quantity",
     {{"p_gross", "2.345"}, {"p_weight", "4.691356"}, {"area", "23.45"}, {"p_area", "23.45678"}}},
    {{"piece", "-3", "1.5", "1.6", "0.02", "", "", "", ""},
     "quantity",
     {{"piece", "-3.0"}, {"gross", "-4.8"}, {"weight", "-4.5"}, {"area", "0.0"}}},
    {{"weight", "-10", "4", "4.2", "0.2", "", "", "", ""},
     "quantity",
     {{"piece", "-2.500"}, {"gross", "-10.5"}, {"volume", "-0.5"}}},
    // 12.399996 x 0.00001 is 123.99996 millionths: the four-decimal print rounds it up to 124.
    {{"weight", "12.399996", "1", "", "0.00001", "", "", "", ""}, "quantity", {{"volume", "0.000124"}}},
    {{"weight", "10", "4", "", "", "", "", "2", ""}, "quantity", {{"piece", "5.000"}}},
    {{"volume", "1", "", "", "0.5", "", "", "", "0.25"}, "quantity", {{"piece", "4.000"}}},
    {{"weight", "10", "4", "", "", "", "", "-2", ""}, "quantity", {{"piece", "2.500"}}},
    {{"area", "5", "1", "1", "1", "1", "1", "", ""},
     "quantity",
     {{"piece", ""}, {"gross", "0.0"}, {"weight", ""}, {"volume", ""}, {"area", "5.0"}, {"length", ""}}},
    {{"length", "5", "1", "1", "1", "1", "1", "", ""}, "p_quantity", {{"p_length", "5.0"}, {"p_area", ""}}},
    {{"box", "5", "1", "1", "1", "1", "1", "", ""},
     "quantity",
     {{"piece", ""}, {"gross", "0.0"}, {"weight", ""}, {"volume", ""}, {"area", ""}, {"length", ""}}},
    {{"Piece", "5", "1", "1", "1", "", "", "", ""}, "quantity", {{"piece", ""}, {"gross", "0.0"}}},
    // Thirty digits multiply exactly.
    {{"piece", "123456789012345678901234567890", "2", "", "", "", "", "", ""},
     "quantity",
     {{"weight", "246913578024691357802469135780.0"}},
     false},
    // Letters read as no digits; digits beyond the sixth fraction digit are ignored.
    {{"piece", "abc", "2", "1", "1", "", "", "", ""},
     "quantity",
     {{"piece", "0.0"}, {"weight", "0.0"}},
     false},
    {{"piece", "1.0000009", "2", "", "", "", "", "", ""}, "quantity", {{"piece", "1.0"}, {"weight", "2.0"}}},
};

TEST(GoodsLineTotals, SpecifiedLinesWithoutAGrid)
{
    for (const SpecCase& c : kSpecCases) {
        CRZTable line;
        FillLine(line, c.in, c.quantityField);
        line.SetValue("piece", "kept");
        ASSERT_TRUE(RecalcGoodsLineTotals(&line, nullptr, c.quantityField, 0)) << c.in.meter << " " << c.in.q;
        const std::string what = c.in.meter + " " + c.in.q + " " + c.quantityField;
        ExpectLineHolds(line, c.expected, what);
        if (c.plainDecimals)
            ExpectLineHolds(line, ReferenceTotals(c.in, c.quantityField), what + " (reference)");
        if (std::string(c.quantityField) == "p_quantity") {
            EXPECT_EQ(line.GetValue("piece").str(), "kept") << "the actual set stays";
        }
    }
}

TEST(GoodsLineTotals, RatiosTooLargeToPrintChangeNothing)
{
    // Letters end a digit group and a second point ends the fraction, as the decimal reader
    // always read them; neither fails.
    struct BadText {
        LineInputs in;
        const char* field;
        const char* text;
    };
    const BadText bad[] = {
        {{"volume", "12x", "", "", "0.5", "", "", "", ""}, "piece", "24.000"},
        {{"weight", "1.2.3", "2", "", "", "", "", "", ""}, "piece", "0.501"},
        {{"piece", "x7", "1", "", "", "", "", "", ""}, "weight", "0.0"},
    };
    for (const BadText& c : bad) {
        CRZTable line;
        FillLine(line, c.in, "quantity");
        EXPECT_TRUE(RecalcGoodsLineTotals(&line, nullptr, "quantity", 0)) << c.in.q;
        EXPECT_EQ(line.GetValue(c.field).str(), c.text) << c.in.q;
    }
    const LineInputs tooLarge[] = {
        {"weight", "123456789012345678901234567890", "0.5", "1", "1", "", "", "", ""},
        {"volume", "1", "123456789012345678901234567890", "1", "0.000001", "", "", "", ""},
        {"weight", "1", "0.000001", "1", "1", "1", "9" + std::string(400, '9'), "", ""},
    };
    for (const LineInputs& in : tooLarge) {
        CRZTable line;
        FillLine(line, in, "quantity");
        line.SetValue("piece", "7");
        line.SetValue("area", "8");
        EXPECT_FALSE(RecalcGoodsLineTotals(&line, nullptr, "quantity", 0)) << in.q;
        EXPECT_EQ(line.GetValue("piece").str(), "7");
        EXPECT_EQ(line.GetValue("area").str(), "8");
        EXPECT_FALSE(line.Has("weight"));
    }
}

// A random decimal text: up to `whole` integer digits and `fraction` fraction digits.
std::string RandomDecimal(std::mt19937& random, int whole, int fraction, bool mayBeNegative)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text = mayBeNegative && random() % 4 == 0 ? "-" : "";
    const int wholeDigits = 1 + static_cast<int>(random() % static_cast<unsigned>(whole));
    for (int i = 0; i < wholeDigits; ++i)
        text += static_cast<char>('0' + digit(random));
    const int fractionDigits = static_cast<int>(random() % static_cast<unsigned>(fraction + 1));
    if (fractionDigits > 0)
        text += '.';
    for (int i = 0; i < fractionDigits; ++i)
        text += static_cast<char>('0' + digit(random));
    return text;
}

class GoodsLineTotalsGridTest : public GridTest
{
  protected:
    void SetUp() override
    {
        GridTest::SetUp();
        Create();
        AddSequence();
        // No "p_quantity" and no "length" column: the line serves for those.
        for (const char* name : {"quantity", "item_c_weight", "item_c_volume", "piece", "gross", "weight",
                                 "volume", "area", "p_piece", "p_gross", "p_weight", "p_volume", "p_area"})
            AddColumn(name);
    }

    int AddRow(const std::map<std::string, std::string>& cells)
    {
        const int row = grid.InsertItem(-1, nullptr);
        for (const auto& [name, text] : cells)
            grid.SetItemTextByName(row, name.c_str(), text);
        return row;
    }

    int TextChangeMessages() { return recorder->Count(WM_GRID_TEXT_CHANGED); }
};

// Random lines of every meter, both quantity fields, each computed on the line alone and again
// with a grid row that shows it; the line, and the row's cells, must hold the reference.
TEST_F(GoodsLineTotalsGridTest, RandomLinesMatchTheReferenceWithAndWithoutAGrid)
{
    std::mt19937 random(20261217);
    const char* const meters[] = {"piece", "weight", "volume", "area", "length"};
    for (int i = 0; i < 600; ++i) {
        LineInputs in;
        in.meter = meters[random() % 5];
        // Divisors from 10 up and quantities below 1000 keep every ratio within the digits a
        // double holds exactly enough for its four-decimal print.
        in.q = RandomDecimal(random, 3, 8, true);
        in.w = random() % 8 == 0 ? "0" : "1" + RandomDecimal(random, 2, 6, false);
        in.v = random() % 8 == 0 ? "" : "1" + RandomDecimal(random, 2, 6, false);
        in.g = RandomDecimal(random, 3, 6, false);
        in.a = random() % 3 == 0 ? "" : RandomDecimal(random, 2, 6, false);
        in.l = RandomDecimal(random, 2, 6, true);
        in.cw = random() % 4 == 0 ? "1" + RandomDecimal(random, 2, 6, false) : "";
        in.cv = random() % 4 == 0 ? "-1" : "";
        const std::string field = random() % 2 == 0 ? "quantity" : "p_quantity";
        const std::map<std::string, std::string> expected = ReferenceTotals(in, field);
        // A quotient that ends exactly on a half at the third decimal is left to the double.
        const ref::Decimal q = ref::Read(in.q, 6);
        const ref::Decimal d = ref::Read(in.meter == "weight" ? (in.cw.empty() ? in.w : in.cw) : in.v, 6);
        const ref::Decimal quotient = d.units > 0 ? ref::Div(q, d, 4) : ref::Decimal{};
        const bool halfTie = d.units > 0 && (quotient.units % 10 == 5 || quotient.units % 10 == -5) &&
                             ref::Mul(quotient, d).units == ref::Rescale(q, 10).units;
        const std::string what = in.meter + " q=" + in.q + " w=" + in.w + " v=" + in.v + " " + field;

        CRZTable line;
        FillLine(line, in, field);
        ASSERT_TRUE(RecalcGoodsLineTotals(&line, nullptr, field.c_str(), 0)) << what;
        for (const auto& [name, text] : expected) {
            if (!(halfTie && name.ends_with("piece"))) {
                ASSERT_EQ(line.GetValue(name).str(), text) << what << ": " << name;
            }
        }

        CRZTable shown;
        FillLine(shown, in, field);
        const int row = AddRow({{field, in.q}});
        ASSERT_TRUE(RecalcGoodsLineTotals(&shown, &grid, field.c_str(), row)) << what;
        for (const auto& [name, text] : expected) {
            ASSERT_EQ(shown.GetValue(name), line.GetValue(name)) << what << ": " << name;
            if (grid.FindColumnByName(name.c_str()) != nullptr) {
                ASSERT_EQ(grid.GetItemTextByName(row, name.c_str()), line.GetValue(name))
                    << what << ": cell " << name;
            }
        }
        grid.DeleteItem(row);
    }
}

TEST_F(GoodsLineTotalsGridTest, ReadsStockInValuesAndTheQuantityFromTheRow)
{
    struct Case {
        const char* cellStockInWeight;
        const char* lineStockInWeight;
        const char* cellQuantity;
        const char* quantityField;
        const char* piece; // "piece" or "p_piece" of: quantity / weight, weight meter
    };
    const Case cases[] = {
        {"2", "3", "10", "quantity", "5.000"},     // a positive cell wins over the line
        {"0", "3", "10", "quantity", "3.333"},     // a zero cell falls back to the line's field
        {"", "-1", "10", "quantity", "2.500"},     // which replaces the item weight only when positive
        {"-2", "3", "10", "quantity", "2.500"},    // a negative cell is not zero: the line's 3 is not read
        {"2", "", "6", "quantity", "3.000"},       // the cell's quantity, not the line's 10
        {"2", "", "", "quantity", "0.000"},        // an empty cell of an existing column counts as zero
        {"2", "", nullptr, "p_quantity", "5.000"}, // no such column: the line's quantity
    };
    for (const Case& c : cases) {
        CRZTable line;
        line.SetValue("stock_meter", "weight");
        line.SetValue("item_weight", "4");
        line.SetValue("item_c_weight", c.lineStockInWeight);
        line.SetValue(c.quantityField, "10");
        std::map<std::string, std::string> cells = {{"item_c_weight", c.cellStockInWeight}};
        if (c.cellQuantity != nullptr)
            cells[c.quantityField] = c.cellQuantity;
        const int row = AddRow(cells);
        ASSERT_TRUE(RecalcGoodsLineTotals(&line, &grid, c.quantityField, row));
        const std::string piece = std::string(c.quantityField) == "p_quantity" ? "p_piece" : "piece";
        EXPECT_EQ(line.GetValue(piece).str(), c.piece) << c.cellStockInWeight << "/" << c.lineStockInWeight;
        EXPECT_EQ(grid.GetItemTextByName(row, piece.c_str()).str(), c.piece);
        grid.DeleteItem(row);
    }
}

TEST_F(GoodsLineTotalsGridTest, WritesCellsSilentlyAndLeavesThemOnFailure)
{
    CRZTable line;
    FillLine(line, {"piece", "3", "1.5", "1.6", "0.02", "2", "4", "", ""}, "quantity");
    const int row = AddRow({{"quantity", "3"}, {"weight", "old"}});
    platform::test::ProcessEvents();
    recorder->Clear();
    ASSERT_TRUE(RecalcGoodsLineTotals(&line, &grid, "quantity", row));
    platform::test::ProcessEvents();
    EXPECT_EQ(TextChangeMessages(), 0);
    EXPECT_EQ(grid.GetItemTextByName(row, "weight").str(), "4.5");
    EXPECT_EQ(grid.GetItemTextByName(row, "area").str(), "6.0");
    EXPECT_EQ(line.GetValue("length").str(), "12.0")
        << "no length column in the grid, the line still gets it";
    EXPECT_EQ(grid.GetItemTextByName(row, "length").str(), "");

    grid.SetItemTextByName(row, "item_c_weight", "0.000001");
    grid.SetItemTextByName(row, "quantity", "9" + std::string(30, '9'));
    line.SetValue("stock_meter", "weight");
    EXPECT_FALSE(RecalcGoodsLineTotals(&line, &grid, "quantity", row));
    EXPECT_EQ(grid.GetItemTextByName(row, "weight").str(), "4.5");
    EXPECT_EQ(grid.GetItemTextByName(row, "piece").str(), "3.0");
    EXPECT_EQ(line.GetValue("piece").str(), "3.0");
}

} // namespace
