// The fixed-point goods-line arithmetic: the package split, move-line quantities, per-item
// values worked back from a grid row's totals, and picked stock lines. Tables of the stated
// cases, sweeps checked against a reference computed exactly on 128-bit integers, and numbers
// that no longer fit, which fail and change nothing.

#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CString.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/controls/grid/GridFixture.h"
#include "tests/support/DecimalReference.h"

#include <map>
#include <random>
#include <string>

namespace
{

namespace ref = decimal_reference;
using LineFields = std::map<std::string, std::string>;

// Writes over whatever the line already holds, so loading twice layers the values: the tests put
// markers in first and the case's own fields second, and where a name appears in both the case
// wins.
void Load(CRZTable& line, const LineFields& fields)
{
    for (const auto& [name, value] : fields)
        line.SetValue(name, value);
}

void Load(CAPPParamItem& line, const LineFields& fields)
{
    for (const auto& [name, value] : fields)
        line.SetChildValue(name, value);
}

// This overload and the next one hide that the two line types read a field through different
// calls, which lets the ExpectFields template serve both.
std::string ValueOf(const CRZTable& line, const std::string& name)
{
    return line.GetValue(name).str();
}

std::string ValueOf(const CAPPParamItem& line, const std::string& name)
{
    return line.GetChildValue(name);
}

// Compares texts, not numbers, so "4.000000" and "4" count as different and the printed form is
// part of the check. Fields absent from expected go unchecked; a case that needs a field untouched
// or unset has to list it, with its old text or "". A mismatch does not stop the loop, so one run
// reports each wrong field.
template <class Line> void ExpectFields(const Line& line, const LineFields& expected, const std::string& what)
{
    for (const auto& [name, value] : expected)
        EXPECT_EQ(ValueOf(line, name), value) << what << ": " << name;
}

// Returns a non-negative decimal text whose whole part is below 10^whole and which has between 0
// and fraction decimals; with no decimals there is no point either. Trailing zeros can occur, as
// in "3.50". The whole part comes from one 32-bit draw, so whole must stay at 9 or below to reach
// the full range.
std::string RandomDecimal(std::mt19937& random, int whole, int fraction)
{
    const auto power = [](int n) { return static_cast<unsigned long long>(ref::Pow10(n)); };
    std::string text = std::to_string(random() % power(whole));
    const int digits = static_cast<int>(random() % static_cast<unsigned>(fraction + 1));
    // Adding power(digits) puts a 1 in front, and substr(1) drops it again, which keeps the
    // leading zeros of the fraction: for three digits and a draw of 7, 1007 becomes "007". Without
    // it the text would read ".7", a different value.
    if (digits > 0)
        text += "." + std::to_string(power(digits) + random() % power(digits)).substr(1);
    return text;
}

// Brings an input to six decimals before anything is computed from it. The sweeps generate
// quantities with up to seven decimals, so the reference has to drop the seventh here, at the
// start, and not after a product or quotient.
ref::Decimal At6(const std::string& text)
{
    return ref::Read(text, 6, true);
}

std::string Fixed(const ref::Decimal& value)
{
    return ref::FixedText(value);
}

// ---- the package split ----

struct SplitCase {
    LineFields in;
    // Compared as exact text; a field not named here is not looked at.
    LineFields expected;
};

TEST(GoodsPackageSplit, StatedLines)
{
    // The first line traces as 25 pieces / 12 = 2 packages and 1 loose, with weight 25 x 0.5 =
    // 12.5. On a weight or volume line the item count is a quotient, 10 / 2.5, and prints
    // untrimmed as "4.000000"; a zero per-item value gives a plain "0" for the count and for what
    // is derived from it. A positive item_c_ value replaces the item_ value and is stored there (3
    // over 2), while a zero one is passed over. An unknown weight unit gives a weight_kg of 0, but
    // a zero quantity leaves the old weight_kg.
    const SplitCase cases[] = {
        {{{"stock_meter", "piece"},
          {"quantity", "25"},
          {"package_piece", "12"},
          {"item_weight", "0.5"},
          {"item_gross", "0.6"},
          {"item_volume", "0.01"},
          {"piece_unit", "box"},
          {"weight_unit", "kg"}},
         {{"package_quantity", "2"},
          {"bulk_quantity", "1"},
          {"piece", "25"},
          {"weight", "12.5"},
          {"gross", "15"},
          {"volume", "0.25"},
          {"unit", "box"},
          {"weight_kg", "12.5"}}},
        {{{"stock_meter", "weight"},
          {"quantity", "10"},
          {"package_weight", "4"},
          {"item_weight", "2.5"},
          {"item_volume", "0.1"},
          {"item_gross", "2.6"},
          {"weight_unit", "kg"}},
         {{"package_quantity", "2"},
          {"bulk_quantity", "2"},
          {"weight", "10"},
          {"piece", "4.000000"},
          {"volume", "0.4"},
          {"gross", "10.4"},
          {"unit", "kg"}}},
        {{{"stock_meter", "weight"},
          {"quantity", "10"},
          {"item_weight", "0"},
          {"item_volume", "0.1"},
          {"item_gross", "2.6"}},
         {{"piece", "0"},
          {"volume", "0"},
          {"gross", "0"},
          {"package_quantity", "0"},
          {"bulk_quantity", "10"}}},
        {{{"stock_meter", "volume"},
          {"quantity", "3"},
          {"item_volume", "0"},
          {"item_weight", "2"},
          {"item_gross", "2"},
          {"volume_unit", "m3"}},
         {{"piece", "0"}, {"weight", "0"}, {"gross", "0"}, {"volume", "3"}, {"unit", "m3"}}},
        {{{"stock_meter", "volume"},
          {"quantity", "1"},
          {"item_volume", "0.4"},
          {"item_weight", "-2"},
          {"item_gross", "3"},
          {"package_volume", "0.3"}},
         {{"piece", "2.500000"},
          {"weight", "-5"},
          {"gross", "7.5"},
          {"package_quantity", "3"},
          {"bulk_quantity", "0.1"}}},
        {{{"stock_meter", "piece"}, {"quantity", "7.5"}, {"package_piece", "2"}},
         {{"package_quantity", "3"}, {"bulk_quantity", "1.5"}}},
        // A line that names no unit of its meter keeps its own (a stock row picked for a
        // stock-out order carries only the goods' unit).
        {{{"stock_meter", "piece"}, {"quantity", "4"}, {"package_piece", "4"}, {"unit", "bag"}},
         {{"package_quantity", "1"}, {"piece", "4"}, {"unit", "bag"}}},
        {{{"stock_meter", "weight"}, {"quantity", "4"}, {"unit", "bag"}}, {{"weight", "4"}, {"unit", "bag"}}},
        {{{"stock_meter", "piece"},
          {"quantity", "2"},
          {"item_weight", "2"},
          {"item_c_weight", "3"},
          {"item_volume", "1"},
          {"item_c_volume", "0"}},
         {{"weight", "6"}, {"item_weight", "3"}, {"volume", "2"}, {"item_volume", "1"}}},
        {{{"stock_meter", "weight"}, {"quantity", "1500"}, {"weight_unit", "g"}}, {{"weight_kg", "1.5"}}},
        {{{"stock_meter", "weight"}, {"quantity", "1500"}, {"weight_unit", "oz"}}, {{"weight_kg", "0"}}},
        {{{"stock_meter", "weight"}, {"quantity", "0"}, {"weight_unit", "g"}, {"weight_kg", "9"}},
         {{"weight_kg", "9"}}},
        {{{"stock_meter", "box"},
          {"quantity", "5"},
          {"weight", "2"},
          {"weight_unit", "t"},
          {"piece", "7"},
          {"package_quantity", "4"}},
         {{"weight_kg", "2000"}, {"piece", "7"}, {"package_quantity", "4"}, {"unit", ""}}},
    };
    // Each case gets a fresh line, so no field written by one case can be read by the next.
    for (const SplitCase& c : cases) {
        CAPPParamItem line;
        Load(line, c.in);
        ASSERT_TRUE(CalcStockPackageQuantities(0, &line, "quantity", FALSE));
        ExpectFields(line, c.expected, c.in.at("stock_meter") + " " + c.in.at("quantity"));
    }
    // With TRUE the amount comes from the "stock" field even though "quantity" is passed as the
    // name: 25 / 12 gives 2 and 1, and piece becomes 25, where the quantity of 1 would have given
    // 1. The results go to package_stock and bulk_stock, and the empty package_quantity shows that
    // the other pair is not written.
    CAPPParamItem stock;
    Load(stock, {{"stock_meter", "piece"}, {"stock", "25"}, {"quantity", "1"}, {"package_piece", "12"}});
    ASSERT_TRUE(CalcStockPackageQuantities(0, &stock, "quantity", TRUE));
    ExpectFields(stock,
                 {{"package_stock", "2"}, {"bulk_stock", "1"}, {"piece", "25"}, {"package_quantity", ""}},
                 "stock mode");

    // The line variant makes the same split, 10 / 4 = 2 with 2 left over, and also takes over
    // item_c_volume as item_volume. It does not work out the item count, so the 7 already in piece
    // must survive.
    CRZTable line;
    Load(line, {{"stock_meter", "weight"},
                {"quantity", "10"},
                {"package_weight", "4"},
                {"item_c_volume", "0.5"},
                {"item_volume", "1"},
                {"piece", "7"}});
    ASSERT_TRUE(CalcLinePackageQuantities(&line, "quantity"));
    ExpectFields(line,
                 {{"package_quantity", "2"}, {"bulk_quantity", "2"}, {"item_volume", "0.5"}, {"piece", "7"}},
                 "split only");
}

// Weight and volume lines against the reference: whole packages, the loose rest, the item count
// truncated at six decimals and the derived values rounded half away from zero; with quantities
// up to ten million, whose count x 10^12 no longer fits 64 bits.
TEST(GoodsPackageSplit, WeightAndVolumeLinesMatchTheReference)
{
    // The fixed seed makes a failure repeatable, because the sequence of mt19937 is set by the
    // standard. The braced list below evaluates its draws from left to right, so moving or adding
    // a field changes the rows that come after it.
    std::mt19937 random(41);
    for (int i = 0; i < 500; ++i) {
        const bool byWeight = random() % 2 == 0;
        const LineFields in = {{"stock_meter", byWeight ? "weight" : "volume"},
                               {"quantity", RandomDecimal(random, 8, 7)},
                               {byWeight ? "package_weight" : "package_volume", RandomDecimal(random, 3, 6)},
                               {"item_weight", RandomDecimal(random, 2, 6)},
                               {"item_volume", RandomDecimal(random, 1, 6)},
                               {"item_gross", RandomDecimal(random, 2, 6)}};
        const ref::Decimal q = At6(in.at("quantity"));
        const ref::Decimal content = At6(in.at(byWeight ? "package_weight" : "package_volume"));
        const ref::Decimal perItem = At6(in.at(byWeight ? "item_weight" : "item_volume"));
        const ref::Decimal other = At6(in.at(byWeight ? "item_volume" : "item_weight"));
        const ref::Decimal gross = At6(in.at("item_gross"));
        // Both sides are in millionths, so the scales cancel and integer division gives the whole
        // packages. A package content of zero gives no packages, which leaves the entire quantity
        // as the loose rest.
        const ref::Wide packages = content.units > 0 ? q.units / content.units : 0;
        // The count is cut to six decimals before it is multiplied, and that order shows in the
        // results: 10 / 3 gives 3.333333, and times 2 that is 6.666666, whereas the unrounded
        // quotient would give 6.666667.
        const ref::Decimal count = perItem.units > 0 ? ref::Div(q, perItem, 6) : ref::Decimal{0, 6};
        // The product has twelve decimals and is rounded back to six. A zero on either side gives
        // the text "0".
        const auto derived = [&count, &perItem](const ref::Decimal& value) {
            return perItem.units > 0 && value.units > 0 ? Fixed(ref::Rescale(ref::Mul(value, count), 6, true))
                                                        : "0";
        };
        // The measure named by the meter is the quantity itself, while the other measure and the
        // gross go through the item count. The count is therefore checked through those two
        // values, not as the piece text.
        const LineFields expected = {{"package_quantity", Fixed({packages, 0})},
                                     {"bulk_quantity", Fixed({q.units - packages * content.units, 6})},
                                     {byWeight ? "volume" : "weight", derived(other)},
                                     {"gross", derived(gross)},
                                     {byWeight ? "weight" : "volume", Fixed(q)}};
        CAPPParamItem line;
        Load(line, in);
        ASSERT_TRUE(CalcStockPackageQuantities(0, &line, "quantity", FALSE)) << in.at("quantity");
        ExpectFields(line, expected, in.at("stock_meter") + " " + in.at("quantity"));
    }
}

// ---- move lines ----

struct MoveCase {
    LineFields in;
    // Number of whole packages as text; the last stated case shows that an empty text counts as
    // zero, and so does an empty loose text.
    const char* packages;
    const char* loose;
    // Expected text of the output argument, which is separate from the fields of the line.
    const char* quantity;
    LineFields expected;
};

TEST(GoodsMoveLine, StatedLines)
{
    // The base line has a package volume but no package weight, which shows both ways to a total.
    // For 2 packages and 3 loose pieces, volume is 2 x 0.15 + 3 x 0.01 = 0.33, while weight falls
    // back to all 27 pieces x 0.5 = 13.5.
    const LineFields piece = {{"stock_meter", "piece"},   {"package_piece", "12"},
                              {"item_weight", "0.5"},     {"item_volume", "0.01"},
                              {"package_volume", "0.15"}, {"w_unloading_rate", "2"}};
    // With a package weight the packages count at their own weight: 2 x 6.2 + 3 x 0.5 = 13.9
    // instead of 13.5.
    LineFields packed = piece;
    packed["package_weight"] = "6.2";
    LineFields bothRates = piece;
    bothRates["w_forklift_rate"] = "1";
    LineFields noRates = piece;
    noRates.erase("w_unloading_rate");
    // A handling rate selects which field receives the weight and does not multiply it: a rate of
    // 2 still gives 13.5 in w_unloading, and 0.0001 is enough to select it. With both rates set,
    // unloading wins and w_forklift keeps its old text. On the 0.3 volume line, 2.5 / 0.3 is cut
    // to 8.333333, and times 1.5 that is 12.4999995, which rounds to 12.5. An unknown meter
    // empties the quantity but leaves the line alone.
    const MoveCase cases[] = {
        {piece,
         "2",
         "3",
         "27",
         {{"piece", "27"}, {"weight", "13.5"}, {"volume", "0.33"}, {"w_unloading", "13.5"}}},
        {packed, "2", "3", "27", {{"weight", "13.9"}, {"w_unloading", "13.9"}}},
        {bothRates, "2", "3", "27", {{"w_unloading", "13.5"}, {"w_forklift", "old"}}},
        {noRates, "2", "3", "27", {{"w_unloading", "old"}, {"w_forklift", "old"}}},
        {{{"stock_meter", "weight"},
          {"package_weight", "20"},
          {"item_weight", "2.5"},
          {"w_forklift_rate", "3"},
          {"item_volume", "0.1"}},
         "3",
         "5",
         "65",
         {{"weight", "65"},
          {"piece", "26"},
          {"volume", "2.6"},
          {"w_forklift", "65"},
          {"w_unloading", "old"}}},
        {{{"stock_meter", "volume"}, {"package_volume", "2"}, {"item_volume", "0"}, {"item_weight", "3"}},
         "1",
         "0.5",
         "2.5",
         {{"volume", "2.5"}, {"piece", "0"}, {"weight", "0"}}},
        {{{"stock_meter", "volume"},
          {"package_volume", "2"},
          {"item_volume", "0.3"},
          {"item_weight", "1.5"},
          {"w_unloading_rate", "0.0001"}},
         "1",
         "0.5",
         "2.5",
         {{"piece", "8.333333"}, {"weight", "12.5"}, {"w_unloading", "12.5"}}},
        {{{"stock_meter", "box"}}, "1", "2", "", {{"piece", "old"}, {"weight", "old"}}},
        {{{"stock_meter", "piece"}, {"package_piece", "12"}}, "", "", "0", {{"piece", "0"}}},
    };
    for (const MoveCase& c : cases) {
        CRZTable line;
        // The marker "old" makes an untouched field visible, since an empty one could also be a
        // result. It has to be loaded before the case's fields, which would otherwise be
        // overwritten.
        Load(line, {{"piece", "old"}, {"weight", "old"}, {"w_unloading", "old"}, {"w_forklift", "old"}});
        Load(line, c.in);
        // Starts with a text no case expects, so that the empty result of an unknown meter is
        // proved to be an assignment.
        CString quantity = "before";
        ASSERT_TRUE(CalcMoveLineFees(&line, c.packages, c.loose, quantity));
        const std::string what = c.in.at("stock_meter") + " " + c.packages + "+" + c.loose;
        EXPECT_EQ(quantity.str(), c.quantity) << what;
        ExpectFields(line, c.expected, what);
    }
}

TEST(GoodsMoveLine, PieceLinesMatchTheReference)
{
    std::mt19937 random(114);
    for (int i = 0; i < 300; ++i) {
        // package_piece can be 0, in which case the loose pieces are the whole quantity. The
        // package weight is "0" about half the time, so that both ways of forming a total are
        // exercised.
        const LineFields in = {{"stock_meter", "piece"},
                               {"package_piece", std::to_string(random() % 50)},
                               {"package_weight", random() % 2 ? RandomDecimal(random, 3, 6) : "0"},
                               {"package_volume", RandomDecimal(random, 2, 6)},
                               {"item_weight", RandomDecimal(random, 2, 6)},
                               {"item_volume", RandomDecimal(random, 1, 6)}};
        const std::string packages = std::to_string(random() % 100000);
        const std::string loose = RandomDecimal(random, 3, 6);
        const ref::Decimal n = ref::Read(packages, 0, true);
        const ref::Decimal b = At6(loose);
        // Counted in millionths: the whole pieces in packages are scaled by 1000000 to meet the
        // loose quantity, which already has six decimals. For 2 packages of 12 and 3 loose that is
        // 24000000 + 3000000, or 27.
        const ref::Decimal items = {n.units * ref::Read(in.at("package_piece"), 0).units * 1000000 + b.units,
                                    6};
        // Without a package value all the items are multiplied by the per-item value and rounded
        // once. With one, rounding touches the loose part alone, because a whole number of
        // packages times a six-decimal value is already exact at six decimals. Rounding the two
        // ways in the same manner would change the last digit of some rows.
        const auto value = [&](const char* perItem, const char* perPackage) {
            const ref::Decimal item = At6(in.at(perItem));
            const ref::Decimal package = At6(in.at(perPackage));
            if (package.units <= 0)
                return Fixed(ref::Rescale(ref::Mul(items, item), 6, true));
            return Fixed({ref::Rescale(ref::Mul(b, item), 6, true).units + n.units * package.units, 6});
        };
        CRZTable line;
        Load(line, in);
        CString quantity;
        ASSERT_TRUE(CalcMoveLineFees(&line, packages.c_str(), loose.c_str(), quantity));
        EXPECT_EQ(quantity.str(), Fixed(items));
        ExpectFields(line,
                     {{"piece", Fixed(items)},
                      {"weight", value("item_weight", "package_weight")},
                      {"volume", value("item_volume", "package_volume")}},
                     packages + "+" + loose);
    }
}

// ---- picked stock lines ----

struct PickedCase {
    LineFields in;
    // An empty text here asserts that the field was not written, as for piece, weight and volume
    // under an unknown meter.
    LineFields expected;
};

TEST(GoodsPickedLine, StatedLines)
{
    const PickedCase totals[] = {
        {{{"stock_meter", "piece"},
          {"quantity", "4"},
          {"item_weight", "2.5"},
          {"item_gross", "2.6"},
          {"item_volume", "0.1"}},
         {{"piece", "4"}, {"gross", "10.4"}, {"weight", "10"}, {"volume", "0.4"}}},
        {{{"stock_meter", "weight"},
          {"quantity", "10"},
          {"item_weight", "4"},
          {"item_gross", "4.2"},
          {"item_volume", "0.3"}},
         {{"piece", "2.5"}, {"gross", "10.5"}, {"weight", "10"}, {"volume", "0.6"}}},
        {{{"stock_meter", "volume"}, {"quantity", "3"}, {"item_volume", "0"}, {"item_weight", "2"}},
         {{"piece", "0"}, {"gross", "0"}, {"weight", "0"}, {"volume", "3"}}},
        {{{"stock_meter", "piece"}, {"quantity", "2.0005"}, {"item_gross", "1"}},
         {{"piece", "2.0005"}, {"gross", "2.001"}}},
        {{{"stock_meter", "piece"}, {"quantity", "-2.0005"}, {"item_gross", "1"}}, {{"gross", "-2.001"}}},
        {{{"stock_meter", "crate"}, {"quantity", "3"}, {"item_weight", "2"}, {"item_gross", "1"}},
         {{"piece", ""}, {"gross", "0"}, {"weight", ""}, {"volume", ""}}},
    };
    for (const PickedCase& c : totals) {
        CRZTable line;
        Load(line, c.in);
        ASSERT_TRUE(RecalcPickedLineTotals(&line));
        ExpectFields(line, c.expected, c.in.at("stock_meter") + " " + c.in.at("quantity"));
    }

    struct QuantityCase {
        // Selects the function under test: the quantity worked out from the weight when true, from
        // the pieces when false.
        bool fromWeight;
        LineFields in;
        const char* quantity;
    };
    // From pieces the product is rounded to four decimals, so 2.00005 gives 2.0001. From the
    // weight the result has two, so 10 / 3 gives 3.33, and 0.01 / 3 comes to zero and prints as
    // empty. A volume line keeps the fraction of the count: 10 / 4 = 2.5, times 0.2 is 0.5. When
    // the meter is already the source, its text is copied unchanged, as "007" and "12.50" show. A
    // zero per-item divisor or factor leaves the old quantity.
    const QuantityCase quantities[] = {
        {false, {{"stock_meter", "weight"}, {"piece", "3"}, {"item_weight", "1.25"}}, "3.75"},
        {false, {{"stock_meter", "weight"}, {"piece", "3"}, {"item_weight", "0"}}, "was"},
        {false, {{"stock_meter", "volume"}, {"piece", "2.00005"}, {"item_volume", "1"}}, "2.0001"},
        {false, {{"stock_meter", "piece"}, {"piece", "007"}}, "007"},
        {false, {{"stock_meter", "crate"}, {"piece", "3"}}, "was"},
        {true, {{"stock_meter", "piece"}, {"weight", "10"}, {"item_weight", "3"}}, "3.33"},
        {true, {{"stock_meter", "piece"}, {"weight", "0.01"}, {"item_weight", "3"}}, ""},
        {true,
         {{"stock_meter", "volume"}, {"weight", "10"}, {"item_weight", "4"}, {"item_volume", "0.2"}},
         "0.5"},
        {true,
         {{"stock_meter", "volume"}, {"weight", "10"}, {"item_weight", "4"}, {"item_volume", "0"}},
         "was"},
        {true, {{"stock_meter", "weight"}, {"weight", "12.50"}}, "12.50"},
    };
    for (const QuantityCase& c : quantities) {
        CRZTable line;
        // Tells a quantity left alone ("was") from one written as empty, which are separate
        // outcomes in the table. No case loads a quantity of its own.
        line.SetValue("quantity", "was");
        Load(line, c.in);
        ASSERT_TRUE(c.fromWeight ? CalcQuantityFromWeight(&line) : CalcQuantityFromPieces(&line));
        EXPECT_EQ(ValueOf(line, "quantity"), c.quantity)
            << c.in.at("stock_meter") << (c.fromWeight ? " weight" : " piece");
    }
}

// Every meter against the reference, with products at twelve decimals near the 64-bit limit.
TEST(GoodsPickedLine, TotalsMatchTheReference)
{
    // Quantities stay below 10^4 and per-item values below 10^2, so a product is below 10^6, or
    // 10^18 units at twelve decimals, and still fits the 64-bit limit of about 9.22 x 10^18. A
    // wider range would make the call fail and the assertion with it.
    std::mt19937 random(116);
    const char* const meters[] = {"piece", "weight", "volume"};
    for (int i = 0; i < 600; ++i) {
        const std::string meter = meters[random() % 3];
        const LineFields in = {{"stock_meter", meter},
                               {"quantity", RandomDecimal(random, 4, 7)},
                               {"item_weight", random() % 6 ? RandomDecimal(random, 2, 6) : "0"},
                               {"item_volume", random() % 6 ? RandomDecimal(random, 1, 6) : ""},
                               {"item_gross", RandomDecimal(random, 2, 6)}};
        const ref::Decimal q = At6(in.at("quantity"));
        const ref::Decimal w = At6(in.at("item_weight"));
        const ref::Decimal v = At6(in.at("item_volume"));
        const ref::Decimal g = At6(in.at("item_gross"));
        // Null marks a piece line, where the quantity already is the count and nothing is divided.
        const ref::Decimal* perItem = meter == "weight" ? &w : meter == "volume" ? &v : nullptr;
        // A piece line rounds its count to three decimals, but piece prints the quantity at six,
        // so the two can differ.
        ref::Decimal count = ref::Rescale(q, 3, true);
        std::string piece = Fixed(q);
        if (perItem != nullptr) {
            // Here the count is cut off and not rounded: 2 / 3 gives 0.666. It is used both for
            // piece and for gross.
            count = perItem->units > 0 ? ref::Div(q, *perItem, 3) : ref::Decimal{0, 3};
            piece = Fixed(count);
        }
        // own is the per-item value of the measure asked for, other that of the opposite measure,
        // which is the divisor on a line of the other meter. A piece line keeps the full product
        // with its twelve decimals. Otherwise the integer division leaves whole items, so 10 at 4
        // per item and 0.3 each gives 2 x 0.3 = 0.6.
        const auto measure = [&](const std::string& name, const ref::Decimal& own,
                                 const ref::Decimal& other) {
            if (meter == name)
                return Fixed(q);
            if (meter == "piece")
                return Fixed(ref::Mul(q, own));
            return other.units > 0 ? Fixed(ref::Mul({q.units / other.units, 0}, own)) : std::string("0");
        };
        // Gross is a three-decimal count times a six-decimal value and stays unrounded at nine
        // decimals.
        const LineFields expected = {{"piece", piece},
                                     {"gross", Fixed(ref::Mul(count, g))},
                                     {"weight", measure("weight", w, v)},
                                     {"volume", measure("volume", v, w)}};
        CRZTable line;
        Load(line, in);
        ASSERT_TRUE(RecalcPickedLineTotals(&line)) << in.at("quantity");
        ExpectFields(line, expected, meter + " " + in.at("quantity"));
    }
}

// ---- overflow ----

TEST(GoodsLineOverflow, NumbersThatDoNotFitFailAndChangeNothing)
{
    // Thirty digits are far beyond the 19 that a 64-bit integer can hold, so the number already
    // fails when it is read.
    const std::string thirty(30, '9');
    // Each field that a calculation might write gets its own letter, so a changed or swapped value
    // shows up by name.
    const LineFields before = {{"piece", "p"},    {"weight", "w"},   {"volume", "v"},
                               {"gross", "g"},    {"quantity", "q"}, {"package_quantity", "n"},
                               {"weight_kg", "k"}};
    struct Case {
        const char* what;
        LineFields in;
        // A plain function pointer, so the lambdas below must not capture anything. Each one
        // receives both line types and uses the one its function takes.
        bool (*run)(CRZTable&, CAPPParamItem&);
    };
    const auto split = [](CRZTable&, CAPPParamItem& node) {
        return CalcStockPackageQuantities(0, &node, "quantity", 0);
    };
    const auto splitLine = [](CRZTable& line, CAPPParamItem&) {
        return CalcLinePackageQuantities(&line, "quantity");
    };
    const auto picked = [](CRZTable& line, CAPPParamItem&) { return RecalcPickedLineTotals(&line); };
    const auto fromPieces = [](CRZTable& line, CAPPParamItem&) { return CalcQuantityFromPieces(&line); };
    const auto fromWeight = [](CRZTable& line, CAPPParamItem&) { return CalcQuantityFromWeight(&line); };
    // The two texts for packages and loose quantity travel as fields of the line, since a lambda
    // without captures has no other way to get them from the case.
    const auto move = [](CRZTable& line, CAPPParamItem&) {
        CString quantity = "q";
        const bool done = CalcMoveLineFees(&line, line.GetValue("n"), line.GetValue("b"), quantity);
        return done || quantity != "q" ? done : false;
    };
    // Most figures sit just past one limit. 9000000000000 itself fits at six decimals (9 x 10^18
    // units), but a thousand times that in kilograms does not. 10000 x 1000 is 10^19 at twelve
    // decimals, 100000 x 100000 is 10^19 at nine, and 1000000000 is 10^19 at ten, all above 9.22 x
    // 10^18. The product of two 9000000000000 has 26 digits, which with a point and six decimals
    // makes 33 characters.
    const Case cases[] = {
        {"thirty digits", {{"stock_meter", "piece"}, {"quantity", thirty}}, split},
        {"thirty digits", {{"stock_meter", "piece"}, {"quantity", thirty}}, splitLine},
        {"thirty digits", {{"stock_meter", "piece"}, {"quantity", thirty}}, picked},
        {"stock-in weight", {{"stock_meter", "piece"}, {"quantity", "1"}, {"item_c_weight", thirty}}, split},
        {"product past 32 characters",
         {{"stock_meter", "piece"}, {"quantity", "9000000000000"}, {"item_weight", "9000000000000"}},
         split},
        {"item count",
         {{"stock_meter", "weight"}, {"quantity", "9000000000000"}, {"item_weight", "0.000001"}},
         split},
        {"weight in kg",
         {{"stock_meter", "weight"}, {"quantity", "9000000000000"}, {"weight_unit", "t"}},
         split},
        {"product at 12 decimals",
         {{"stock_meter", "piece"}, {"quantity", "10000"}, {"item_weight", "1000"}},
         picked},
        {"gross at 9 decimals",
         {{"stock_meter", "piece"}, {"quantity", "100000"}, {"item_gross", "100000"}},
         picked},
        {"piece at 4 decimals",
         {{"stock_meter", "weight"}, {"piece", thirty}, {"item_weight", "1"}},
         fromPieces},
        {"quantity at 10 decimals",
         {{"stock_meter", "weight"}, {"piece", "100000"}, {"item_weight", "10000000"}},
         fromPieces},
        {"weight at 10 decimals",
         {{"stock_meter", "volume"}, {"weight", "1000000000"}, {"item_weight", "1"}, {"item_volume", "1"}},
         fromWeight},
        {"packages", {{"stock_meter", "piece"}, {"n", thirty}, {"b", "1"}}, move},
        {"whole items",
         {{"stock_meter", "piece"}, {"n", "9000000000"}, {"package_piece", "9000000000"}},
         move},
        {"handling rate", {{"stock_meter", "weight"}, {"n", "1"}, {"w_unloading_rate", thirty}}, move},
    };
    for (const Case& c : cases) {
        CRZTable line;
        CAPPParamItem node;
        Load(line, before);
        Load(line, c.in);
        Load(node, before);
        Load(node, c.in);
        EXPECT_FALSE(c.run(line, node)) << c.what;
        for (const auto& [name, value] : before) {
            // A field that the case loaded itself must still hold that input; the others must hold
            // their letter.
            const std::string expected = c.in.count(name) ? c.in.at(name) : value;
            EXPECT_EQ(ValueOf(line, name), expected) << c.what << ": " << name;
            EXPECT_EQ(ValueOf(node, name), expected) << c.what << ": " << name;
        }
        // Guards against a half-done calculation: with an item_c_weight that does not fit,
        // item_weight must not have been replaced before the failure. It is checked apart because
        // it has no letter in before.
        EXPECT_EQ(ValueOf(node, "item_weight"), c.in.count("item_weight") ? c.in.at("item_weight") : "")
            << c.what;
    }
}

// Beyond the old bound of about 9.2 million, where the item count once needed x 10^12.
TEST(GoodsLineOverflow, LargeLinesThatFitAreExact)
{
    // 8000000000 / 2.5 gives 3200000000 items, from which follow 1600000000 for volume and
    // 9600000000 for gross. The count keeps its six decimals in print here, unlike on the move
    // line below.
    CAPPParamItem line;
    Load(line, {{"stock_meter", "weight"},
                {"quantity", "8000000000"},
                {"item_weight", "2.5"},
                {"item_gross", "3"},
                {"item_volume", "0.5"},
                {"package_weight", "1000"}});
    ASSERT_TRUE(CalcStockPackageQuantities(0, &line, "quantity", FALSE));
    ExpectFields(line,
                 {{"piece", "3200000000.000000"},
                  {"volume", "1600000000"},
                  {"gross", "9600000000"},
                  {"package_quantity", "8000000"},
                  {"bulk_quantity", "0"}},
                 "eight billion");
    // 9000000 packages of 1000 make 9000000000, and at 0.001 per item that is 9 x 10^12 items. At
    // six decimals this is 9 x 10^18 units, just under the 64-bit limit, so a slightly larger
    // figure would belong with the failing cases.
    CRZTable move;
    Load(move, {{"stock_meter", "volume"},
                {"package_volume", "1000"},
                {"item_volume", "0.001"},
                {"item_weight", "0.5"}});
    CString quantity;
    ASSERT_TRUE(CalcMoveLineFees(&move, "9000000", "0", quantity));
    EXPECT_EQ(quantity.str(), "9000000000");
    ExpectFields(move, {{"piece", "9000000000000"}, {"weight", "4500000000000"}}, "nine billion m3");
}

// ---- per-item values from a grid row ----

class GoodsItemValuesTest : public GridTest
{
  protected:
    // The base set-up has to run and the grid has to exist before columns can be added. No column
    // is called "quantity"; the last part of the input weight test relies on that, so adding one
    // here would change what it checks.
    void SetUp() override
    {
        GridTest::SetUp();
        Create();
        AddSequence();
        for (const char* name : {"p_quantity", "p_volume", "p_weight", "p_gross", "item_volume",
                                 "item_weight", "item_gross", "input_weight", "item_c_weight", "p_piece"})
            AddColumn(name);
    }

    // Cells are set by column name, so a name passed here should be one of the columns added in
    // SetUp. The returned index is what the tests hand to the calculations and later to
    // DeleteItem.
    int AddRow(const LineFields& cells)
    {
        const int row = grid.InsertItem(-1, nullptr);
        for (const auto& [name, text] : cells)
            grid.SetItemTextByName(row, name.c_str(), text);
        return row;
    }
};

TEST_F(GoodsItemValuesTest, WorksPerItemValuesBackFromTheRow)
{
    // Weight and Gross both go through DeriveItemWeight and differ in one flag; Volume has its own
    // function.
    enum Kind { Volume, Weight, Gross, Quantity };
    struct Case {
        Kind kind;
        LineFields line;
        LineFields cells;
        const char* field;
        const char* text; // the value in the line and the row, or nullptr when nothing changes
    };
    // The row's quantity is used, or the line's when the cell is empty: 20 / 8 = 2.5 in the second
    // case. It is cut to whole items first, so 1 / 2.9 is worked out as 1 / 2 = 0.5, and the
    // result is rounded to six decimals, 2 / 3 = 0.666667. A meter other than piece, a zero
    // quantity or a negative total changes nothing and still counts as success.
    const Case cases[] = {
        {Volume, {{"stock_meter", "piece"}}, {{"p_quantity", "4"}, {"p_volume", "1"}}, "item_volume", "0.25"},
        {Weight, {{"stock_meter", "piece"}, {"p_quantity", "8"}}, {{"p_weight", "20"}}, "item_weight", "2.5"},
        {Gross, {{"stock_meter", "piece"}}, {{"p_quantity", "3"}, {"p_gross", "7.5"}}, "item_gross", "2.5"},
        {Volume,
         {{"stock_meter", "piece"}},
         {{"p_quantity", "2.9"}, {"p_volume", "1"}},
         "item_volume",
         "0.5"},
        {Volume,
         {{"stock_meter", "piece"}},
         {{"p_quantity", "3"}, {"p_volume", "2"}},
         "item_volume",
         "0.666667"},
        {Volume,
         {{"stock_meter", "weight"}},
         {{"p_quantity", "4"}, {"p_volume", "1"}},
         "item_volume",
         nullptr},
        {Weight,
         {{"stock_meter", "piece"}},
         {{"p_quantity", "0"}, {"p_weight", "1"}},
         "item_weight",
         nullptr},
        {Weight,
         {{"stock_meter", "piece"}},
         {{"p_quantity", "2"}, {"p_weight", "-1"}},
         "item_weight",
         nullptr},
        // The quantity saturates: 1 / 2147483647 prints as zero, which trims to empty.
        {Weight,
         {{"stock_meter", "piece"}},
         {{"p_quantity", "99999999999999999999"}, {"p_weight", "1"}},
         "item_weight",
         ""},
    };
    for (const Case& c : cases) {
        CRZTable line;
        line.SetValue(c.field, "was");
        Load(line, c.line);
        LineFields cells = c.cells;
        // The marker goes into the cell as well as the line, because both are written and either
        // could be missed on its own.
        cells[c.field] = "was";
        const int row = AddRow(cells);
        bool done = false;
        if (c.kind == Volume)
            done = DeriveItemVolume(&line, &grid, "p_quantity", row, 0);
        else
            done = DeriveItemWeight(&line, &grid, "p_quantity", row, c.kind == Gross, 0);
        ASSERT_TRUE(done);
        const std::string expected = c.text != nullptr ? c.text : "was";
        EXPECT_EQ(ValueOf(line, c.field), expected) << c.cells.begin()->second;
        EXPECT_EQ(grid.GetItemTextByName(row, c.field).str(), expected);
        grid.DeleteItem(row);
    }
    CRZTable line;
    line.SetValue("stock_meter", "piece");
    // 1e300 is read as a number, and its plain decimal form has about 300 digits. The call reports
    // failure and leaves the cell empty, with no shortened number in it.
    const int row = AddRow({{"p_quantity", "1"}, {"p_volume", "1e300"}});
    EXPECT_FALSE(DeriveItemVolume(&line, &grid, "p_quantity", row, 0)) << "a text past the buffer";
    EXPECT_EQ(grid.GetItemTextByName(row, "item_volume").str(), "");
    EXPECT_TRUE(DeriveItemVolume(&line, nullptr, "p_quantity", row, 0)) << "no grid, nothing to do";
}

TEST_F(GoodsItemValuesTest, QuantityFromTheInputWeightIsAnEditOfTheRow)
{
    struct Case {
        const char* input;
        const char* cellItemWeight;
        const char* lineItemWeight;
        const char* quantity;
    };
    // The result is cut to whole pieces: 10.5 / 3 gives 3, and 2 / 3 gives zero, which clears the
    // cell. The cell's item weight comes first; when it is zero or empty the line's is tried, as
    // in 10 / 2.5 = 4. If neither is positive, or the input weight is negative, the cell stays as
    // it was.
    const Case cases[] = {
        {"10.5", "3", "", "3"},  {"2", "3", "", ""},      {"10", "0", "2.5", "4"},
        {"10", "", "-1", "was"}, {"-10", "3", "", "was"},
    };
    for (const Case& c : cases) {
        CRZTable line;
        Load(line, {{"stock_meter", "piece"}, {"item_weight", c.lineItemWeight}, {"p_quantity", "line"}});
        const int row =
            AddRow({{"input_weight", c.input}, {"item_weight", c.cellItemWeight}, {"p_quantity", "was"}});
        // Delivers the notifications caused by filling the row, and the recorder is cleared after
        // that. In the other order, or without this step, they would be counted together with the
        // edit under test.
        platform::test::ProcessEvents();
        recorder->Clear();
        ASSERT_TRUE(DeriveQuantityFromInputWeight(&line, &grid, "p_quantity", row, 0, 1));
        platform::test::ProcessEvents();
        EXPECT_EQ(grid.GetItemTextByName(row, "p_quantity").str(), c.quantity)
            << c.input << "/" << c.cellItemWeight;
        EXPECT_EQ(ValueOf(line, "p_quantity"), "line") << "the cell is written, not the line";
        // Clearing the cell is an edit too and is announced once; a row left alone announces
        // nothing.
        EXPECT_EQ(recorder->Count(WM_GRID_TEXT_CHANGED), std::string(c.quantity) != "was" ? 1 : 0);
        grid.DeleteItem(row);
    }
    // Without a quantity column the line takes the quantity.
    CRZTable line;
    // The grid has no "quantity" column, so the result goes to the line: 9 / 2 is cut to 4. The
    // thirty-digit weight afterwards makes the call fail, and the 4 has to stay.
    Load(line, {{"stock_meter", "piece"}, {"quantity", "line"}});
    const int row = AddRow({{"input_weight", "9"}, {"item_weight", "2"}});
    ASSERT_TRUE(DeriveQuantityFromInputWeight(&line, &grid, "quantity", row, 0, 1));
    EXPECT_EQ(ValueOf(line, "quantity"), "4");
    grid.SetItemTextByName(row, "input_weight", std::string(30, '9'));
    EXPECT_FALSE(DeriveQuantityFromInputWeight(&line, &grid, "quantity", row, 0, 1));
    EXPECT_EQ(ValueOf(line, "quantity"), "4");
}

TEST_F(GoodsItemValuesTest, GoodsItemTotalsTakeTheRowsStockInWeight)
{
    // Line and row disagree on purpose. The row's quantity of 10 beats the line's 99, and its
    // item_c_weight of 2 beats both the line's 8 and the item_weight of 4, so the count is 10 / 2
    // = 5 and volume is 5 x 0.3 = 1.5. Results go to the names with the p_ prefix, and plain piece
    // stays empty.
    CAPPParamItem line;
    Load(line, {{"stock_meter", "weight"},
                {"p_quantity", "99"},
                {"item_weight", "4"},
                {"item_gross", "1"},
                {"item_volume", "0.3"},
                {"item_c_weight", "8"}});
    const int row = AddRow({{"p_quantity", "10"}, {"item_c_weight", "2"}});
    ASSERT_TRUE(RecalcGoodsItemTotals(&line, &grid, "p_quantity", row));
    ExpectFields(line,
                 {{"p_piece", "5"}, {"p_gross", "5"}, {"p_weight", "10"}, {"p_volume", "1.5"}, {"piece", ""}},
                 "goods item");
    // The item count is written back to the row as well as to the line.
    EXPECT_EQ(grid.GetItemTextByName(row, "p_piece").str(), "5");
}

} // namespace
