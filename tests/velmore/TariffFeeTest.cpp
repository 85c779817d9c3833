#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "tests/velmore/FeeRecords.h"

TEST(TariffFee, ConvertsTheItemIntoTheRecordUnitThenPrices)
{
    struct Case {
        FieldList item;
        FieldList tariff;
        const char* freight;
    };
    const Case cases[] = {
        {{{"weight", "1500"}, {"unit_of_weight", "kg"}},
         {{"price_type", "weight"}, {"weight_unit", "t"}, {"q_type", "1"}, {"price", "80"}},
         "120"},
        {{{"weight", "1"}, {"unit_of_weight", "g"}},
         {{"price_type", "weight"}, {"weight_unit", "t"}, {"q_type", "1"}, {"price", "1000000"}},
         "1"},
        {{{"weight", "3"}, {"unit_of_weight", ""}, {"weight_unit", "t"}},
         {{"price_type", "weight_keep"}, {"weight_unit", "kg"}, {"q_type", "1"}, {"price", "0.5"}},
         "1500"},
        {{{"weight", "10"}, {"unit_of_weight", "lb"}},
         {{"price_type", "weight"}, {"weight_unit", "kg"}, {"q_type", "1"}, {"price", "1"}},
         "4.535924"},
        {{{"volume", "500000"}, {"unit_of_volume", "cm3"}},
         {{"price_type", "volume"}, {"volume_unit", "m3"}, {"q_type", "1"}, {"price", "30"}},
         "15"},
        {{{"volume", "2"}, {"unit_of_volume", "m3"}},
         {{"price_type", "volume_keep"}, {"volume_unit", "dm3"}, {"q_type", "1"}, {"price", "0.01"}},
         "20"},
        {{{"piece", "3"}}, {{"price_type", "piece"}, {"q_type", "1"}, {"price", "5"}}, "15"},
        {{{"volume", "2"}, {"unit_of_weight", "kg"}},
         {{"price_type", "f_weight"}, {"weight_unit", "kg"}, {"vk", "250"}, {"q_type", "1"}, {"price", "1"}},
         "500"},
        {{{"weight", "5"}, {"unit_of_weight", "kg"}},
         {{"price_type", "weight"}, {"weight_unit", "kg"}, {"q_type", "2"}, {"range1", "1"}, {"price1", "2"}},
         "10"},
        {{{"weight", "40"}, {"unit_of_weight", "kg"}},
         {{"price_type", "weight_piece"}, {"weight_unit", "kg"}, {"q_type", "1"}, {"price", "9"}},
         "0"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto item = MakeRecord(cases[i].item);
        auto tariff = MakeRecord(cases[i].tariff);
        std::string error;
        EXPECT_EQ(CalcTariffRecordFee(item.get(), tariff.get(), &error), 0) << i;
        EXPECT_EQ(Value(*item, "freight"), cases[i].freight) << i;
        EXPECT_EQ(Value(*item, "price_type"), Value(*tariff, "price_type")) << i;
        EXPECT_TRUE(error.empty()) << i;
    }
}

TEST(TariffFee, CeilAndFloorFlagsRoundWholeUnits)
{
    struct Case {
        const char* ceil;
        const char* floor;
        const char* freight;
    };
    const Case cases[] = {
        {"1", "", "30"}, {"1", "1", "30"}, {"", "1", "20"}, {"", "", "23"}, {"true", "", "23"}};
    for (const Case& c : cases) {
        auto item = MakeRecord({{"weight", "2.3"}, {"unit_of_weight", "t"}});
        auto tariff = MakeRecord({{"price_type", "weight"},
                                  {"weight_unit", "t"},
                                  {"q_type", "1"},
                                  {"price", "10"},
                                  {"ceil", c.ceil},
                                  {"floor", c.floor}});
        EXPECT_EQ(CalcTariffRecordFee(item.get(), tariff.get(), nullptr), 0);
        EXPECT_EQ(Value(*item, "freight"), c.freight) << c.ceil << "/" << c.floor;
    }
}

TEST(TariffFee, FlatPriceTypesIgnoreTheQuantity)
{
    for (const char* type : {"vehicle_type", "box_type"}) {
        auto item = MakeRecord({{"weight", "0"}});
        auto tariff = MakeRecord({{"price_type", type}, {"q_type", "2"}, {"price", "800"}});
        EXPECT_EQ(CalcTariffRecordFee(item.get(), tariff.get(), nullptr), 0);
        EXPECT_EQ(Value(*item, "price"), "800");
        EXPECT_EQ(Value(*item, "freight"), "800");
        EXPECT_FALSE(Has(*item, "price_type"));
    }
}

TEST(TariffFee, RefusesUnknownTypesAndUnits)
{
    struct Case {
        FieldList tariff;
        const char* message;
        std::vector<const char*> written;
    };
    const Case cases[] = {
        {{{"price_type", "truck"}, {"q_type", "1"}}, "计费类型有误", {}},
        {{{"price_type", "weight"}, {"weight_unit", ""}, {"q_type", "1"}}, "费率重量单位不合法", {}},
        {{{"price_type", "weight"}, {"weight_unit", "KG"}, {"q_type", "1"}}, "费率重量单位不合法", {}},
        {{{"price_type", "f_weight"}, {"vk", "200"}, {"q_type", "1"}}, "费率重量单位不合法", {"vk"}},
        {{{"price_type", "volume"}, {"volume_unit", "l"}, {"q_type", "1"}}, "费率体积单位不合法", {}},
    };
    for (const Case& c : cases) {
        auto item = MakeRecord({{"weight", "3"}, {"volume", "1"}, {"unit_of_weight", "kg"}});
        auto tariff = MakeRecord(c.tariff);
        std::string error;
        EXPECT_EQ(CalcTariffRecordFee(item.get(), tariff.get(), &error), 421);
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(item->children.size(), 3 + c.written.size()) << c.message;
        for (const char* field : c.written)
            EXPECT_TRUE(Has(*item, field)) << field;
    }
}

TEST(TariffFee, AmountsOutOfRangeWriteNothing)
{
    // Ten tonnes given in grams do not fit the 12 decimals a move into tonnes reads them with.
    const FieldList items[] = {
        {{"weight", "10000000"}, {"unit_of_weight", "g"}},
        {{"weight", "123456789012345678901234567890"}, {"unit_of_weight", "t"}},
        // A weight and a price that fit, whose fee does not.
        {{"weight", "9000000000000"}, {"unit_of_weight", "t"}},
    };
    for (const FieldList& fields : items) {
        auto item = MakeRecord(fields);
        auto tariff =
            MakeRecord({{"price_type", "weight"}, {"weight_unit", "t"}, {"q_type", "1"}, {"price", "5"}});
        std::string error;
        EXPECT_EQ(CalcTariffRecordFee(item.get(), tariff.get(), &error), 421);
        EXPECT_EQ(error, "计费金额超出范围");
        EXPECT_EQ(item->children.size(), 2u);
    }
}
