/*
 * Checks the goods arithmetic behind the fees: figures per item, exact products, the split into
 * packages and bulk, and the conversion of order units into the unit stock is kept in. Most
 * functions read text fields from a flat record and write their results back into it, so the tests
 * compare texts; the per-item getters and FixedMul6 work on integers scaled by a million. A return
 * of 0 does not promise a result, since quantities that can't be converted also return 0 and show
 * only in empty or absent fields.
 */
#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "src/text/Utf8Literal.h"
#include "tests/velmore/FeeRecords.h"

// The expected integers carry six decimals, so 3 is 3000000. A missing or zero item figure falls
// back to the package figure divided by its pieces: 2 / 4 gives 500000. The quotient is cut off,
// not rounded (2 / 3 gives 666666), and a package of 0 pieces gives 0 instead of a division by
// zero. A negative item figure is kept and does not fall back.
TEST(GoodsQuantity, ItemFiguresFallBackToThePackage)
{
    struct Case {
        FieldList goods;
        INT64 volume;
    };
    const Case cases[] = {
        {{{"item_volume", "3"}}, 3000000},
        {{{"item_volume", "0"}, {"package_volume", "2"}, {"package_piece", "4"}}, 500000},
        {{{"item_volume", "0"}, {"package_volume", "2"}, {"package_piece", "0"}}, 0},
        {{{"item_volume", "-1"}}, -1000000},
        {{{"package_volume", "2"}, {"package_piece", "3"}}, 666666},
        {{{"item_volume", "0"}, {"package_volume", nullptr}, {"package_piece", "4"}}, 0},
        {{}, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto goods = MakeRecord(cases[i].goods);
        EXPECT_EQ(GetItemVolume(goods.get()), cases[i].volume) << i;
    }
    auto weighed = MakeRecord({{"item_weight", "0"}, {"package_weight", "9"}, {"package_piece", "3"}});
    EXPECT_EQ(GetItemWeight(weighed.get()), 3000000);
}

// Halves round away from zero: 1 x 500000 is half a millionth and becomes 1, and its negative
// becomes -1. The product of two 3000000000000 needs more than 64 bits before it is scaled down to
// 9e18, which still fits. A result that does not fit comes back as 0, so a caller can't tell it
// from a true zero.
TEST(GoodsQuantity, SixDecimalProductRoundsOnceAndExactly)
{
    struct Case {
        INT64 a;
        INT64 b;
        INT64 product;
    };
    const Case cases[] = {
        {2500000, 3000000, 7500000},
        {1, 500000, 1},
        {-1, 500000, -1},
        {1, 499999, 0},
        {3000000000000, 3000000000000, 9000000000000000000},
        {9000000000000, 9000000000000, 0}, // beyond 64 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedMul6(c.a, c.b), c.product) << c.a << " x " << c.b;
}

// Packages times package size plus bulk gives the quantity again. The division goes toward zero,
// so -7 in packages of 3 is -2 and -1, both with the sign of the quantity. A package size of 0
// leaves everything as bulk. A meter without a package size, such as area, adds no fields, which
// the null pointers stand for.
TEST(GoodsQuantity, SplitsIntoPackagesAndBulk)
{
    struct Case {
        FieldList record;
        const char* packages;
        const char* bulk;
    };
    const Case cases[] = {
        {{{"stock_meter", "piece"}, {"stock_quantity", "25"}, {"package_piece", "12"}}, "2", "1"},
        {{{"stock_meter", "piece"}, {"stock_quantity", "25"}, {"package_piece", "0"}}, "0", "25"},
        {{{"stock_meter", "weight"}, {"stock_quantity", "6"}, {"package_weight", "2.5"}}, "2", "1"},
        {{{"stock_meter", "volume"}, {"stock_quantity", "-7"}, {"package_volume", "3"}}, "-2", "-1"},
        {{{"stock_meter", "area"}, {"stock_quantity", "25"}, {"package_piece", "12"}}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        auto record = MakeRecord(c.record);
        EXPECT_EQ(SplitPackageQuantity(record.get(), "stock"), 0);
        EXPECT_EQ(Has(*record, "stock_package_quantity"), c.packages != nullptr);
        if (c.packages != nullptr) {
            EXPECT_EQ(Value(*record, "stock_package_quantity"), c.packages);
            EXPECT_EQ(Value(*record, "stock_bulk_quantity"), c.bulk);
        }
    }
    // The picked variant reads and writes "picked_" keys but still takes its meter from
    // "stock_meter".
    auto picked = MakeRecord({{"stock_meter", "piece"}, {"picked_quantity", "13"}, {"package_piece", "6"}});
    EXPECT_EQ(SplitPickedPackageQuantity(picked.get()), 0);
    EXPECT_EQ(Value(*picked, "picked_package_quantity"), "2");
    EXPECT_EQ(Value(*picked, "picked_bulk_quantity"), "1");
}

// In the first case 10 / 3 gives 3.333 pieces. The gross weight uses that figure (3.333 x 3.2 =
// 10.6656), but the volume uses the 3 whole pieces (3 x 0.5 = 1.5). The weight stays at the given
// 10 and is not worked out again from the pieces.
TEST(GoodsQuantity, DerivesFiguresByStockMeter)
{
    struct Case {
        FieldList line;
        FieldList expected;
    };
    // Length and area lead to no piece count, so the other figures come back empty, not "0",
    // except gross. With the volume meter and an item volume of 0, the pieces are "0".
    const Case cases[] = {
        {{{"stock_meter", "weight"},
          {"quantity", "10"},
          {"item_weight", "3"},
          {"item_volume", "0.5"},
          {"item_gross", "3.2"}},
         {{"piece", "3.333"},
          {"gross", "10.6656"},
          {"weight", "10"},
          {"volume", "1.5"},
          {"area", "0"},
          {"length", "0"}}},
        {{{"stock_meter", "length"}, {"quantity", "7"}, {"item_weight", "3"}},
         {{"piece", ""}, {"gross", "0"}, {"weight", ""}, {"volume", ""}, {"area", ""}, {"length", "7"}}},
        {{{"stock_meter", "volume"}, {"quantity", "7"}, {"item_volume", "0"}, {"item_weight", "2"}},
         {{"piece", "0"}, {"weight", "0"}, {"volume", "7"}, {"area", "0"}, {"length", "0"}}},
        {{{"stock_meter", "piece"},
          {"quantity", "4"},
          {"item_weight", "2.5"},
          {"item_gross", "2.6"},
          {"item_area", "0.25"}},
         {{"piece", "4"},
          {"gross", "10.4"},
          {"weight", "10"},
          {"volume", "0"},
          {"area", "1"},
          {"length", "0"}}},
        // 100,000 pieces of 100 kg: the product needs more than 64 bits at 12 decimals.
        {{{"stock_meter", "piece"}, {"quantity", "100000"}, {"item_weight", "100"}},
         {{"weight", "10000000"}}},
        {{{"stock_meter", "area"}, {"quantity", "12"}}, {{"piece", ""}, {"area", "12"}, {"weight", ""}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto line = MakeRecord(cases[i].line);
        EXPECT_EQ(DeriveGoodsQuantities(line.get()), 0) << i;
        for (const auto& [field, value] : cases[i].expected)
            EXPECT_EQ(Value(*line, field), value) << i << " " << field;
    }
    // The same figures as in the first case, but read from "stock" and written under "s_" names,
    // so the plain keys must not appear.
    auto stock = MakeRecord(
        {{"stock_meter", "weight"}, {"stock", "10"}, {"item_weight", "3"}, {"item_volume", "0.5"}});
    EXPECT_EQ(DeriveStockQuantities(stock.get()), 0);
    EXPECT_EQ(Value(*stock, "s_piece"), "3.333");
    EXPECT_EQ(Value(*stock, "s_weight"), "10");
    EXPECT_EQ(Value(*stock, "s_volume"), "1.5");
    EXPECT_FALSE(Has(*stock, "area"));
    EXPECT_FALSE(Has(*stock, "piece"));

    auto huge = MakeRecord({{"stock_meter", "piece"}, {"quantity", "123456789012345678901234567890"}});
    EXPECT_EQ(DeriveGoodsQuantities(huge.get()), 421);
    // Still only the two input fields: after 421 no derived figure has been written.
    EXPECT_EQ(huge->children.size(), 2u);
}

// Kilograms and litres pass through the density where the goods are kept in the other kind: 30 LT
// x 0.8 = 24 kg, and at 12 kg an item that makes 2 pieces. Unit codes match in either case, and an
// empty "goods_unit" gives way to "unit".
TEST(GoodsQuantity, ConvertsOrderUnitsIntoTheStockMeter)
{
    struct Case {
        FieldList line;
        FieldList goods;
        const char* quantity;
    };
    // "EA" counts packages whose unit is itself a measure: 5000 of 克 are 5 kg, and 3 of 立方米 are
    // 3000 dm3. A box (箱) has no such size, so the quantity is empty, as it is for "PCS" and for
    // goods kept by area.
    const Case cases[] = {
        {{{"goods_unit", "kg"}, {"goods_quantity", "20"}},
         {{"stock_meter", "piece"}, {"weight_unit", "kg"}, {"item_weight", "4"}},
         "5"},
        {{{"goods_unit", "KG"}, {"goods_quantity", "20"}},
         {{"stock_meter", "piece"}, {"weight_unit", "g"}, {"item_weight", "500"}},
         "40"},
        {{{"goods_unit", "KG"}, {"goods_quantity", "20"}},
         {{"stock_meter", "piece"}, {"weight_unit", "t"}, {"item_weight", "0.005"}},
         "4"},
        {{{"goods_unit", "kg"}, {"goods_quantity", "1000"}},
         {{"stock_meter", "piece"}, {"density", "500"}, {"item_volume", "0.5"}},
         "4"},
        {{{"goods_unit", ""}, {"unit", "EA"}, {"goods_quantity", "2"}},
         {{"stock_meter", "weight"}, {"weight_unit", "t"}, {"package_unit", Utf8(u8"吨")}},
         "2"},
        {{{"goods_unit", "ea"}, {"goods_quantity", "5000"}},
         {{"stock_meter", "weight"}, {"weight_unit", "kg"}, {"package_unit", Utf8(u8"克")}},
         "5"},
        {{{"goods_unit", "EA"}, {"goods_quantity", "3"}},
         {{"stock_meter", "volume"}, {"volume_unit", "dm3"}, {"package_unit", Utf8(u8"立方米")}},
         "3000"},
        {{{"goods_unit", "EA"}, {"goods_quantity", "3"}},
         {{"stock_meter", "volume"}, {"volume_unit", "m3"}, {"package_unit", Utf8(u8"箱")}},
         ""},
        {{{"goods_unit", "LT"}, {"goods_quantity", "2000"}},
         {{"stock_meter", "piece"}, {"volume_unit", "m3"}, {"item_volume", "0.5"}},
         "4"},
        {{{"goods_unit", "LT"}, {"goods_quantity", "30"}},
         {{"stock_meter", "piece"}, {"item_weight", "12"}, {"density", "800"}},
         "2"},
        {{{"goods_unit", "lt"}, {"goods_quantity", "500"}},
         {{"stock_meter", "weight"}, {"weight_unit", "kg"}, {"density", "800"}},
         "400"},
        {{{"goods_unit", "LT"}, {"goods_quantity", "500"}},
         {{"stock_meter", "volume"}, {"volume_unit", "m3"}},
         "0.5"},
        {{{"goods_unit", "KG"}, {"goods_quantity", "1000"}},
         {{"stock_meter", "volume"}, {"volume_unit", "dm3"}, {"density", "500"}},
         "2000"},
        {{{"goods_unit", "KG"}, {"goods_quantity", "1000"}},
         {{"stock_meter", "weight"}, {"weight_unit", "t"}},
         "1"},
        {{{"goods_unit", "KG"}, {"goods_quantity", "10"}},
         {{"stock_meter", "weight"}, {"weight_unit", "lb"}},
         "22.046226"},
        {{{"goods_unit", "PCS"}, {"goods_quantity", "10"}}, {{"stock_meter", "weight"}}, ""},
        {{{"goods_unit", "KG"}, {"goods_quantity", "10"}}, {{"stock_meter", "area"}}, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto line = MakeRecord(cases[i].line);
        auto goods = MakeRecord(cases[i].goods);
        EXPECT_EQ(ConvertGoodsQuantity(line.get(), goods.get()), 0) << i;
        EXPECT_EQ(Value(*line, "quantity"), cases[i].quantity) << i;
    }
}

// The line's own "i_weight" is 0, so the goods record gets 1.235 x 10 = 12.35, rounded to 12.4.
// The 10 is the line's given "quantity", not its "goods_quantity" of 1. An "i_volume" of 2 is
// already set, so no volume is passed on, and the line keeps its "0".
TEST(GoodsQuantity, LineGrossFiguresGoIntoTheGoodsRecord)
{
    auto line = MakeRecord({{"goods_unit", "KG"},
                            {"goods_quantity", "1"},
                            {"quantity", "10"},
                            {"i_weight", "0"},
                            {"item_c_weight", "1.235"},
                            {"i_volume", "2"},
                            {"item_c_volume", "9"}});
    auto goods = MakeRecord({{"stock_meter", "weight"}, {"weight_unit", "kg"}});
    EXPECT_EQ(ConvertGoodsQuantity(line.get(), goods.get()), 0);
    EXPECT_EQ(Value(*goods, "i_weight"), "12.4");
    EXPECT_FALSE(Has(*goods, "i_volume"));
    EXPECT_EQ(Value(*line, "i_weight"), "0");
}
