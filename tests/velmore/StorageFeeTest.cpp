/*
 * Checks the storage charge for a billing period and the quantity such a charge is based on.
 * CalcStorageFee counts the calendar days from start_date to end_date, both included, takes off
 * free days, prices a day by the rate's q_type and writes the fee into the charge record. Types 5
 * and 6 divide the period by days in stock instead and add a CHARGE_LIST. CalcChargeQuantity
 * converts a stock quantity to the unit of a charge method and notes it in the stock row.
 */
#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "src/text/Utf8Literal.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/velmore/FeeRecords.h"

namespace
{

// Day counts must not depend on daylight saving: the periods below cross Berlin's changes.
class StorageFee : public ::testing::Test
{
  private:
    // A member, so that the zone holds for the whole test body. A day with a clock change lasts 23
    // or 25 hours, so dividing elapsed time by 24 hours could give a count that is one day off.
    ScopedTimeZone m_zone{"Europe/Berlin"};
};

// The stock-in day may lie before the billing period; free days and day ranges count from it, not
// from start.
struct Period {
    const char* inDate;
    const char* start;
    const char* end;
};

// With a quantity of 10 at 0.5 a plain day costs 5, so a fee can be read back as days. The extra
// fields are set last and take the place of the defaults.
std::unique_ptr<CAPPParamItem> Charge(const Period& p, FieldList extra = {})
{
    auto charge = MakeRecord({{"in_date", p.inDate},
                              {"start_date", p.start},
                              {"end_date", p.end},
                              {"qty", "10"},
                              {"rate", "0.5"}});
    for (const auto& [name, value] : extra)
        charge->SetChildValue(name, value);
    return charge;
}

} // namespace

// Free days start at stock-in and count as far as they reach into the period. From 28 February
// 2024 three of them cover the 28th, the 29th and 1 March, so one of ten days is free and 9 x 5 =
// 45. With st_event 1 the last day is dropped too: 10 - 3 - 1 = 6 days give 30. The count stops at
// zero, as the three-day period shows.
TEST_F(StorageFee, FreeDaysAndTheStockOutDay)
{
    struct Case {
        Period period;
        const char* freeDays;
        bool stockOut;
        const char* fee;
        // The value written back is cut to 1 when the period begins during the free days, but
        // stays 3 when they ended before it and 20 when they outlast it.
        const char* writtenFreeDays;
    };
    const Case cases[] = {
        {{"2024-03-01", "2024-03-01", "2024-03-10"}, "3", false, "35", "3"},
        {{"2024-02-28", "2024-03-01", "2024-03-10"}, "3", false, "45", "1"},
        {{"2024-02-20", "2024-03-01", "2024-03-10"}, "3", false, "50", "3"},
        {{"2024-03-01", "2024-03-01", "2024-03-10"}, "20", false, "0", "20"},
        {{"2024-03-01", "2024-03-01", "2024-03-10"}, "3", true, "30", "3"},
        {{"2024-03-01", "2024-03-01", "2024-03-03"}, "3", true, "0", "3"},
        // Across the spring and autumn changes every calendar day still counts once.
        {{"2024-03-25", "2024-03-25", "2024-04-03"}, "0", false, "50", "0"},
        {{"2024-10-20", "2024-10-20", "2024-10-30"}, "", false, "55", "0"},
        {{"2024/10/20", "2024/10/20", "2024/10/30 18:00:00"}, "", false, "55", "0"},
    };
    for (const Case& c : cases) {
        auto charge = Charge(c.period, {{"st_event", c.stockOut ? "1" : "0"}});
        auto rate = MakeRecord(
            {{"free_days", c.freeDays}, {"not_include_out_day", "1"}, {"c_type", "t_day"}, {"q_type", "1"}});
        std::string error;
        EXPECT_EQ(CalcStorageFee(charge.get(), rate.get(), &error), 0);
        EXPECT_EQ(Value(*charge, "total_fee"), c.fee) << c.period.inDate << " " << c.freeDays;
        EXPECT_EQ(Value(*charge, "base_charge"), c.fee);
        EXPECT_EQ(Value(*charge, "free_days"), c.writtenFreeDays);
    }
}

// Over four days type 2 charges 2 x 10 x 4 = 80, and type 3 a flat 7 a day, 28. Type 4 rounds the
// day's charge to cents before multiplying: 1.2345 x 10 = 12.345 becomes 12.35, and four days make
// 49.4, where rounding at the end would give 49.38. A step price is charged per day as well, 3 x 4
// = 12.
TEST_F(StorageFee, ChargeTypesPriceTheDays)
{
    struct Case {
        FieldList rate;
        const char* fee;
        // The charge's rate after the call: type 2 replaces it with the band price, while types 3
        // and 4 leave the 0.5.
        const char* rateText;
    };
    const Case cases[] = {
        {{{"q_type", "2"}, {"range1", "1"}, {"price1", "2"}, {"price", "9"}}, "80", "2"},
        {{{"q_type", "3"}, {"range1", "1"}, {"price1", "7"}}, "28", "0.5"},
        {{{"q_type", "4"}, {"price", "1.2345"}}, "49.4", "0.5"},
        {{{"q_type", "4"}, {"s_value1", "20"}, {"s_price1", "3"}}, "12", "0.5"},
    };
    for (const Case& c : cases) {
        auto charge = Charge({"2024-03-01", "2024-03-01", "2024-03-04"});
        auto rate = MakeRecord(c.rate);
        rate->SetChildValue("c_type", "m3_day");
        std::string error;
        EXPECT_EQ(CalcStorageFee(charge.get(), rate.get(), &error), 0);
        EXPECT_EQ(Value(*charge, "total_fee"), c.fee) << Value(*rate, "q_type");
        EXPECT_EQ(Value(*charge, "rate"), c.rateText);
    }
}

// The ranges are bounds on days in stock, not on the quantity. The first period is cut after the
// 31st day: seven days at 0.5 and nine at 0.8 give 35 + 72 for a quantity of 10. Type 6 leaves the
// quantity out: 3.5 + 7.2 = 10.7.
TEST_F(StorageFee, DayRangesBuildAChargeList)
{
    struct Case {
        const char* type;
        Period period;
        std::vector<std::vector<const char*>> items; // billing date, end date, amount, rate
        const char* fee;
    };
    // A period that starts on the 31st day is charged wholly at the second price, 3 x 10 x 0.8 =
    // 24, and has a list of one item.
    const Case cases[] = {
        {"5",
         {"2024-01-01", "2024-01-25", "2024-02-09"},
         {{"2024-01-25", "2024-01-31", "35", "0.5"}, {"2024-02-01", "2024-02-09", "72", "0.8"}},
         "107"},
        {"6",
         {"2024-01-01", "2024-01-25", "2024-02-09"},
         {{"2024-01-25", "2024-01-31", "3.5", "0.5"}, {"2024-02-01", "2024-02-09", "7.2", "0.8"}},
         "10.7"},
        {"5", {"2024-01-01", "2024-01-31", "2024-02-02"}, {{"2024-01-31", "2024-02-02", "24", "0.8"}}, "24"},
        {"5", {"2024-03-30", "2024-03-30", "2024-04-01"}, {{"2024-03-30", "2024-04-01", "15", "0.5"}}, "15"},
    };
    for (const Case& c : cases) {
        auto charge = Charge(c.period);
        auto rate = MakeRecord({{"c_type", "piece_day"},
                                {"q_type", c.type},
                                {"range1", "1"},
                                {"price1", "0.5"},
                                {"range2", "31"},
                                {"price2", "0.8"}});
        std::string error;
        EXPECT_EQ(CalcStorageFee(charge.get(), rate.get(), &error), 0);
        const CAPPParamItem* list = charge->GetChild("CHARGE_LIST");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->children.size(), c.items.size()) << c.period.start;
        for (size_t i = 0; i < c.items.size(); ++i) {
            const CAPPParamItem& item = *list->children[i];
            EXPECT_EQ(item.name, "item");
            // Fields are checked by position, so the order in which an item is filled must stay as
            // it is.
            const char* const order[] = {"billing_date", "start_date", "end_date",
                                         "base_charge",  "total_fee",  "rate"};
            for (size_t k = 0; k < 6; ++k)
                EXPECT_EQ(item.children[k]->name, order[k]);
            EXPECT_EQ(Value(item, "billing_date"), c.items[i][0]);
            EXPECT_EQ(Value(item, "start_date"), c.items[i][0]);
            EXPECT_EQ(Value(item, "end_date"), c.items[i][1]);
            EXPECT_EQ(Value(item, "total_fee"), c.items[i][2]);
            EXPECT_EQ(Value(item, "rate"), c.items[i][3]);
        }
        EXPECT_EQ(Value(*charge, "freight"), c.fee);
        EXPECT_EQ(Value(*charge, "total_fee"), c.fee);
    }
}

// Free days and day ranges both need a stock-in day that can be read and is not after the period's
// start. The rows try this with free days under type 1 and with types 5 and 6 without them. The
// refusal comes before anything is written, and the message repeats the date as given.
TEST_F(StorageFee, RefusesUnreadableOrLaterStockInDays)
{
    struct Case {
        Period period;
        const char* type;
        const char* freeDays;
    };
    const Case cases[] = {
        {{"2024-03-05", "2024-03-01", "2024-03-10"}, "1", "3"},
        {{"", "2024-03-01", "2024-03-10"}, "1", "3"},
        {{"2024-03-05", "2024-03-01", "2024-03-10"}, "5", ""},
        {{"abc", "2024-03-01", "2024-03-10"}, "6", ""},
    };
    for (const Case& c : cases) {
        auto charge = Charge(c.period);
        const size_t before = charge->children.size();
        auto rate = MakeRecord({{"free_days", c.freeDays},
                                {"c_type", "t_day"},
                                {"q_type", c.type},
                                {"range1", "1"},
                                {"price1", "1"}});
        std::string error;
        EXPECT_EQ(CalcStorageFee(charge.get(), rate.get(), &error), 421);
        EXPECT_EQ(error,
                  std::string("存储费的入库日期有误,indate=") + c.period.inDate + ",start_date =2024-03-01");
        EXPECT_EQ(charge->children.size(), before);
    }
}

// An unsupported method is reported by the message alone, with code 0, while an unsupported type
// or a missing band price returns 421. In these rows free_days has been written by then, so such a
// failure still changes the record.
TEST_F(StorageFee, UnsupportedMethodsAndTypes)
{
    struct Case {
        const char* method;
        const char* type;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"m2_day", "1", 0, "不支持的计费方式(m2_day)"},
        {"t_day", "7", 421, "不支持的计费类型(7)"},
        {"t_day", "2", 421, "没有找到合适的区间价"},
    };
    for (const Case& c : cases) {
        auto charge = Charge({"2024-03-01", "2024-03-01", "2024-03-04"});
        auto rate = MakeRecord({{"c_type", c.method}, {"q_type", c.type}, {"free_days", "1"}});
        std::string error;
        EXPECT_EQ(CalcStorageFee(charge.get(), rate.get(), &error), c.code);
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(Value(*charge, "free_days"), "1");
        EXPECT_FALSE(Has(*charge, "total_fee"));
    }
    // Unreadable period dates charge nothing and write nothing.
    auto charge = Charge({"2024-03-01", "2024-03-10", "2024-03-01"});
    auto rate = MakeRecord({{"c_type", "t_day"}, {"q_type", "1"}});
    // This period ends nine days before it begins. The call returns 0, and unlike in the rows
    // above even free_days stays unwritten.
    EXPECT_EQ(CalcStorageFee(charge.get(), rate.get(), nullptr), 0);
    EXPECT_FALSE(Has(*charge, "free_days"));
}

TEST_F(StorageFee, OutOfRangeWritesNothing)
{
    auto charge =
        Charge({"2024-03-01", "2024-03-01", "2024-03-04"}, {{"qty", "123456789012345678901234567890"}});
    const size_t before = charge->children.size();
    // One free day is set so that the unchanged field count means something: the refusal comes
    // before free_days is written.
    auto rate = MakeRecord({{"c_type", "t_day"}, {"q_type", "1"}, {"free_days", "1"}});
    std::string error;
    EXPECT_EQ(CalcStorageFee(charge.get(), rate.get(), &error), 421);
    EXPECT_EQ(error, "计费金额超出范围");
    EXPECT_EQ(charge->children.size(), before);
}

TEST_F(StorageFee, ProductsBeyondSixtyFourBitsAreRefusedWithoutAChargeList)
{
    // Each factor fits; the day count pushes the product past what a later sum can read.
    struct Case {
        const char* type;
        FieldList charge;
        FieldList rate;
    };
    // The period has eight days. Types 5 and 6 build a CHARGE_LIST when they succeed, so its
    // absence shows that a refusal leaves no partial list behind.
    const Case cases[] = {
        {"1", {{"qty", "9000000000000"}, {"rate", "100"}}, {}},
        {"5", {{"qty", "10000"}}, {{"range1", "1"}, {"price1", "90000"}}},
        {"6", {}, {{"range1", "1"}, {"price1", "900000000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto charge = Charge({"2024-03-01", "2024-03-01", "2024-03-08"}, c.charge);
        const size_t before = charge->children.size();
        auto rate = MakeRecord({{"c_type", "piece_day"}, {"q_type", c.type}});
        for (const auto& [name, value] : c.rate)
            rate->SetChildValue(name, value);
        std::string error;
        EXPECT_EQ(CalcStorageFee(charge.get(), rate.get(), &error), 421);
        EXPECT_EQ(error, "计费金额超出范围");
        EXPECT_EQ(charge->children.size(), before);
        EXPECT_EQ(charge->GetChild("CHARGE_LIST"), nullptr);
    }
}

// The quantity comes in the unit named by stock_meter and leaves in the unit of the method. Pieces
// are multiplied by the volume or weight of one item; a weight is first divided by item_weight, so
// 10 / 4 x 0.5 = 1.25. For zone_day, m2_day and week_day the quantity comes back as it was.
TEST_F(StorageFee, ChargeQuantitiesByMethod)
{
    struct Case {
        const char* method;
        FieldList row;
        // In millionths, like the result. The start_m2 and start_location rows work from the
        // rented area or locations, so their 7 has no effect.
        INT64 quantity;
        // Days per month in hundredths, or 0 to count calendar days. With 3000 all of January
        // counts as 30 days, not 31, and 15 February to 14 March is 15/29 + 14/31 of a month,
        // which times 30 gives 29.066.
        INT64 monthDays;
        // Takes item_gross in place of item_weight: 4 x 260 kg makes 1.04 t, not 1 t.
        bool byGross;
        INT64 result;
        // Fields the call writes into the row. Their texts can be shorter than the result: 1000 lb
        // returns 0.453592 t but writes 0.454.
        FieldList written;
    };
    // The package methods round differently. For packing_day the nearest whole number counts, so
    // 4.5 / 2 = 2.25 becomes 2 and 2.5 becomes 3. For pv_day it goes up, so 2.25 becomes 3
    // packages of 0.1, which is 0.3. Without a package_volume, pv_day uses package_piece x
    // item_volume, 2 x 0.05 = 0.1.
    const Case cases[] = {
        {"m3_day",
         {{"stock_meter", "piece"}, {"item_volume", "0.002"}},
         10000000,
         0,
         false,
         20000,
         {{"charge_unit", Utf8(u8"方")}, {"volume_stock", "0.02"}}},
        {"m3_day",
         {{"stock_meter", "piece"}, {"item_volume", "2"}, {"volume_unit", "dm3"}},
         10000000,
         0,
         false,
         20000,
         {{"volume_stock", "0.02"}}},
        {"m3_day",
         {{"stock_meter", "weight"}, {"item_weight", "4"}, {"item_volume", "0.5"}},
         10000000,
         0,
         false,
         1250000,
         {{"volume_stock", "1.25"}}},
        {"t_day",
         {{"stock_meter", "piece"}, {"item_weight", "250"}, {"weight_unit", "kg"}},
         4000000,
         0,
         false,
         1000000,
         {{"charge_unit", Utf8(u8"吨")}, {"weight_stock", "1"}}},
        {"t_day",
         {{"stock_meter", "piece"}, {"item_weight", "250"}, {"item_gross", "260"}, {"weight_unit", "kg"}},
         4000000,
         0,
         true,
         1040000,
         {{"weight_stock", "1.04"}}},
        {"t_day",
         {{"stock_meter", "weight"}, {"weight_unit", "lb"}},
         1000000000,
         0,
         false,
         453592,
         {{"weight_stock", "0.454"}}},
        {"kg_day",
         {{"stock_meter", "weight"}, {"weight_unit", "t"}},
         2000000,
         0,
         false,
         2000000000,
         {{"charge_unit", Utf8(u8"公斤")}, {"weight_stock", "2000"}}},
        {"piece_day",
         {{"stock_meter", "piece"}},
         10000000,
         0,
         false,
         10000000,
         {{"charge_unit", Utf8(u8"件")}, {"piece_stock", "10"}}},
        {"packing_day", {{"stock_meter", "piece"}, {"package_piece", "2"}}, 4000000, 0, false, 2000000, {}},
        {"packing_day", {{"stock_meter", "piece"}, {"package_piece", "2"}}, 5000000, 0, false, 3000000, {}},
        {"packing_day", {{"stock_meter", "piece"}, {"package_piece", "2"}}, 4500000, 0, false, 2000000, {}},
        {"pv_day",
         {{"stock_meter", "piece"}, {"package_piece", "2"}, {"package_volume", "0.1"}},
         4500000,
         0,
         false,
         300000,
         {{"volume_stock", "0.3"}}},
        {"pv_day",
         {{"stock_meter", "piece"}, {"package_piece", "2"}, {"item_volume", "0.05"}},
         4000000,
         0,
         false,
         200000,
         {{"volume_stock", "0.2"}}},
        {"pv_day",
         {{"stock_meter", "volume"}, {"package_volume", "0.1"}},
         250000,
         0,
         false,
         300000,
         {{"volume_stock", "0.3"}}},
        {"pv_day", {{"stock_meter", "weight"}}, 250000, 0, false, 0, {{"volume_stock", "0"}}},
        {"start_m2",
         {{"rent_area", "100"}, {"rz_start_date", "2024-01-01"}, {"rz_stop_date", "2024-01-31"}},
         7,
         0,
         false,
         3100000000,
         {{"charge_unit", Utf8(u8"平方")}, {"monthly", "31"}, {"area_stock", "3100"}}},
        {"start_m2",
         {{"rent_area", "100"}, {"rz_start_date", "2024-01-01"}, {"rz_stop_date", "2024-01-31"}},
         7,
         3000,
         false,
         3000000000,
         {{"monthly", "30"}, {"area_stock", "3000"}}},
        {"start_location",
         {{"rent_location", "2"}, {"rz_start_date", "2024-03-01"}, {"rz_stop_date", "2024-04-30"}},
         7,
         0,
         false,
         122000000,
         {{"charge_unit", Utf8(u8"个")}, {"monthly", "61"}, {"location_stock", "122"}}},
        {"start_location",
         {{"rent_location", "2"}, {"rz_start_date", "2024-02-15"}, {"rz_stop_date", "2024-03-14"}},
         7,
         3000,
         false,
         58131000,
         {{"monthly", "29.066"}, {"location_stock", "58.131"}}},
        {"zone_day", {{"stock_meter", "piece"}}, 7, 0, false, 7, {}},
        {"m2_day", {{"stock_meter", "area"}}, 7, 0, false, 7, {{"charge_unit", Utf8(u8"平方")}}},
        {"week_day", {{"stock_meter", "piece"}}, 7, 0, false, 7, {{"charge_unit", ""}}},
    };
    for (const Case& c : cases) {
        auto row = MakeRecord(c.row);
        INT64 quantity = c.quantity;
        EXPECT_EQ(CalcChargeQuantity(&quantity, c.method, row.get(), &c.monthDays, c.byGross), c.result)
            << c.method << " " << c.quantity;
        // The result is both returned and stored through the pointer, and the two must agree.
        EXPECT_EQ(quantity, c.result);
        for (const auto& [field, value] : c.written)
            EXPECT_EQ(Value(*row, field), value) << c.method << " " << field;
    }
    // A rental of one day has no length: only the charge unit is written.
    auto sameDay =
        MakeRecord({{"rent_area", "100"}, {"rz_start_date", "2024-01-01"}, {"rz_stop_date", "2024-01-01"}});
    INT64 quantity = 5;
    const INT64 none = 0;
    EXPECT_EQ(CalcChargeQuantity(&quantity, "start_m2", sameDay.get(), &none, false), 0);
    EXPECT_EQ(sameDay->children.size(), 4u);
}

// Nine million pieces of this volume do not fit, and the call returns the quantity it was given.
// That looks like a normal result, so the error text is what marks the failure. The row gains no
// field, not even charge_unit.
TEST_F(StorageFee, ChargeQuantityOutOfRangeKeepsTheRow)
{
    auto row = MakeRecord({{"stock_meter", "piece"}, {"item_volume", "9000000000000"}});
    INT64 quantity = 9000000000000;
    const INT64 none = 0;
    std::string error;
    EXPECT_EQ(CalcChargeQuantity(&quantity, "m3_day", row.get(), &none, false, &error), 9000000000000);
    EXPECT_EQ(error, "计费金额超出范围");
    EXPECT_EQ(row->children.size(), 2u);
}
