// The fee columns of the storage fee statements, worked out per reply row: by location (rented
// locations, those used beyond them and their sum) and by stock day (the month's total, converted
// by the charge type and priced), over tables of rows and against an exact 128-bit reference.

#include "Tavo/wms/reports/LocationFeeRow.h"
#include "Tavo/wms/reports/StorageFeeRow.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"
#include "tests/support/DecimalReference.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

namespace ref = decimal_reference;

using ReportFields = std::vector<std::pair<std::string, std::string>>;

// Builds one reply row as a child of holder and fills it with the fields in the order given. The
// callers never delete the returned pointer, so they keep holder alive for as long as they read
// the row.
CAPPParamItem* MakeReportRow(CAPPParamItem& holder, const ReportFields& fields)
{
    CAPPParamItem* row = holder.AddObject("item");
    // The fields come as a list of text pairs, as the fee functions read them from a reply, so a
    // case can hold text that is no number, such as "x8", or leave a field out altogether.
    for (const auto& [name, value] : fields)
        row->AddChild(name, value);
    return row;
}

std::string ReportField(const CAPPParamItem& row, const char* name)
{
    // A missing field gives "(absent)" while a field with no text gives "". A case that expects ""
    // therefore also demands that the field was added to the row.
    const CAPPParamItem* field = row.FindChild(name);
    return field != nullptr ? field->value : std::string("(absent)");
}

std::string ReportKind(const CAPPParamItem& row, const char* name)
{
    // Reads the kind recorded with the field, not its text, with the same marker for a missing
    // field.
    const CAPPParamItem* field = row.FindChild(name);
    return field != nullptr ? field->type : std::string("(absent)");
}

// The reference's text with exactly that many decimals, rounded half away from zero.
std::string ReferenceText(const ref::Decimal& value, int decimals)
{
    // The last argument asks for rounding; the calls in this file that leave it out cut the
    // surplus decimals. With it, 0.125 at two decimals becomes 0.13.
    return ref::PlainText(ref::Rescale(value, decimals, true));
}

} // namespace

// Every case gives a row's fields and the exact text expected in the four result fields. The first
// one traces the basic rule: 5 rented at 12.5 make 62.50, the 3 used beyond them make 37.50,
// together 100.00. With nothing rented, all 8 used locations go into the rent fee instead and no
// extra ones remain.
TEST(WarehouseReportRows, LocationFeesChargeRentedAndExtraLocations)
{
    // Results are compared as text, so the decimals count: a rent fee that came with the row stays
    // "300", while computed fees have two decimals. In the half-cent case both fees are 0.005 and
    // show 0.01, yet the sum is 0.01 and not 0.02, because it is taken before rounding. When a
    // number does not fit, all four fields are expected empty, even the count of extra locations,
    // which could still be worked out as 3.
    const struct {
        const char* name;
        ReportFields fields;
        const char* rentFee;
        const char* outLocations;
        const char* outFee;
        const char* sumFee;
    } cases[] = {
        {"rented 5 of 8",
         {{"rent_locations", "5"}, {"locations", "8"}, {"price", "12.5"}},
         "62.50",
         "3",
         "37.50",
         "100.00"},
        {"none rented: all charged as rented",
         {{"rent_locations", "0"}, {"locations", "8"}, {"price", "12.5"}},
         "100.00",
         "",
         "0.00",
         "100.00"},
        {"more rented than used",
         {{"rent_locations", "10"}, {"locations", "8"}, {"price", "12.5"}},
         "125.00",
         "",
         "0.00",
         "125.00"},
        {"the server's rent fee stays",
         {{"rent_locations", "5"}, {"locations", "8"}, {"price", "12.5"}, {"rent_fee", "300"}},
         "300",
         "3",
         "37.50",
         "337.50"},
        {"a zero rent fee is worked out",
         {{"rent_locations", "5"}, {"locations", "8"}, {"price", "12.5"}, {"rent_fee", "0.00"}},
         "62.50",
         "3",
         "37.50",
         "100.00"},
        {"negative rented counts as none",
         {{"rent_locations", "-3"}, {"locations", "4"}, {"price", "10"}},
         "40.00",
         "",
         "0.00",
         "40.00"},
        {"no price: no fees", {{"rent_locations", "5"}, {"locations", "8"}}, "0.00", "3", "0.00", "0.00"},
        {"no counts", {{"price", "12.5"}}, "0.00", "", "0.00", "0.00"},
        {"counts read by their leading digits",
         {{"rent_locations", "5个"}, {"locations", "x8"}, {"price", "2"}},
         "10.00",
         "",
         "0.00",
         "10.00"},
        {"half a cent rounds up",
         {{"rent_locations", "1"}, {"locations", "2"}, {"price", "0.005"}},
         "0.01",
         "1",
         "0.01",
         "0.01"},
        {"a price that does not fit shows no fee",
         {{"rent_locations", "5"}, {"locations", "8"}, {"price", "99999999999999999999"}},
         "",
         "",
         "",
         ""},
        {"a product beyond 64 bits shows no fee",
         {{"rent_locations", "999999999999"}, {"locations", "999999999999"}, {"price", "90000000000"}},
         "",
         "",
         "",
         ""},
    };
    // The checks do not stop at a failure, so the remaining cases still run, and the trace puts
    // the case's name beside each failed one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new holder for each case keeps result fields of one row from being seen by the next.
        CAPPParamItem holder;
        CAPPParamItem* row = MakeReportRow(holder, c.fields);
        ApplyLocationFeeRow(*row);
        EXPECT_EQ(ReportField(*row, "rent_fee"), c.rentFee);
        EXPECT_EQ(ReportField(*row, "out_locations"), c.outLocations);
        EXPECT_EQ(ReportField(*row, "out_fee"), c.outFee);
        EXPECT_EQ(ReportField(*row, "sum_fee"), c.sumFee);
    }
}

// Checks the kind given to each added field, then applies the function to the same row a second
// time. That second pass finds the rent fee already filled with 14.00, which is kept like one sent
// by the server, and 14 + 7 again gives 21.00.
TEST(WarehouseReportRows, LocationFeeFieldsAreAddedWithTheirValueKinds)
{
    CAPPParamItem holder;
    CAPPParamItem* row = MakeReportRow(holder, {{"rent_locations", "2"}, {"locations", "3"}, {"price", "7"}});
    ApplyLocationFeeRow(*row);
    EXPECT_EQ(ReportKind(*row, "rent_fee"), "float");
    EXPECT_EQ(ReportKind(*row, "out_locations"), "int");
    EXPECT_EQ(ReportKind(*row, "out_fee"), "float");
    EXPECT_EQ(ReportKind(*row, "sum_fee"), "float");
    // Worked out again, the row keeps one field of each name.
    ApplyLocationFeeRow(*row);
    // Counts by walking all children, since a lookup by name returns a single field and would hide
    // a second "sum_fee".
    int fees = 0;
    for (const auto& field : row->children)
        fees += field->name == "sum_fee" ? 1 : 0;
    EXPECT_EQ(fees, 1);
    EXPECT_EQ(ReportField(*row, "sum_fee"), "21.00");
}

TEST(WarehouseReportRows, LocationFeesMatchTheExactReference)
{
    // The prices include a half cent (0.125), a value just below half a cent (0.004999) and one
    // that needs all eight decimals (7.00000005).
    const char* prices[] = {"0.01", "12.5", "3.333333", "0.125", "19999.99", "7.00000005", "0.004999"};
    // Each pair is rented, then used. The pairs cover nothing at all, none rented, equal counts,
    // more used than rented (3/17) and fewer (25/12).
    const int counts[][2] = {{0, 0}, {0, 7}, {1, 1}, {3, 17}, {25, 12}, {40, 41}, {1000, 99999}};
    for (const char* price : prices) {
        for (const auto& count : counts) {
            SCOPED_TRACE(std::string(price) + " " + std::to_string(count[0]) + "/" +
                         std::to_string(count[1]));
            CAPPParamItem holder;
            CAPPParamItem* row = MakeReportRow(holder, {{"rent_locations", std::to_string(count[0])},
                                                        {"locations", std::to_string(count[1])},
                                                        {"price", price}});
            ApplyLocationFeeRow(*row);
            // Holds the price as a whole number of 1/100000000 units, so 12.5 is 1250000000 and
            // the arithmetic below stays exact.
            const ref::Decimal p = ref::Read(price, 8);
            const int rent = count[0];
            // For 3/17 this gives 14 and for 25/12 it gives 0. With none rented it must also be 0,
            // because the used locations are already charged in the rent fee and would otherwise
            // be counted twice.
            const int out = rent > 0 ? std::max(0, count[1] - rent) : 0;
            // Multiplying by a whole count leaves the scale at 8, so no rescaling is needed.
            const ref::Decimal fee{p.units * (rent > 0 ? rent : count[1]), 8};
            const ref::Decimal extra{p.units * out, 8};
            // Both parts have scale 8, so their units can be added directly. The unrounded parts
            // are summed, and rounding to cents happens once, in the comparison.
            const ref::Decimal sum{fee.units + extra.units, 8};
            EXPECT_EQ(ReportField(*row, "rent_fee"), ReferenceText(fee, 2));
            EXPECT_EQ(ReportField(*row, "out_fee"), ReferenceText(extra, 2));
            EXPECT_EQ(ReportField(*row, "sum_fee"), ReferenceText(sum, 2));
            // No extra locations are expected as empty text, not as "0".
            EXPECT_EQ(ReportField(*row, "out_locations"), out == 0 ? std::string() : std::to_string(out));
        }
    }
}

// The numbered fields are the days' stocks. Their sum is expected unconverted in total_stock with
// four decimals, while the fee uses the converted amount: 500 pieces of 2 kg are 1000 kg, so 1 ton
// at 3 costs 3.00, though total_stock still shows 500.0000.
TEST(WarehouseReportRows, StorageFeesConvertTheDaySumByTheChargeType)
{
    // Started packages count in full: 25 pieces in twelves are 3, 24 are 2, and 24.9 is first cut
    // to 24 and so also gives 2. Where no conversion applies, as for "oz" or a package size
    // without digits, the plain sum is priced. A day that does not fit empties both results, but a
    // fee that does not fit leaves the total in place.
    const struct {
        const char* name;
        ReportFields fields;
        const char* totalStock;
        const char* fee;
    } cases[] = {
        {"per piece and day",
         {{"1", "10"},
          {"2", "10"},
          {"3", "5.5"},
          {"warehouse_price", "2"},
          {"warehouse_charge_type", "piece_day"}},
         "25.5000",
         "51.00"},
        {"the customer's price when the rate has none",
         {{"1", "10"},
          {"2", "10"},
          {"3", "5.5"},
          {"warehouse_price", "0"},
          {"custom_price", "1.5"},
          {"warehouse_charge_type", "piece_day"}},
         "25.5000",
         "38.25"},
        {"pieces weighed into tons",
         {{"1", "200"},
          {"2", "300"},
          {"warehouse_price", "3"},
          {"warehouse_charge_type", "t_day"},
          {"stock_meter", "piece"},
          {"item_weight", "2"},
          {"weight_unit", "kg"}},
         "500.0000",
         "3.00"},
        {"tons into kilograms",
         {{"1", "2"},
          {"warehouse_price", "1"},
          {"warehouse_charge_type", "kg_day"},
          {"stock_meter", "weight"},
          {"unit", Utf8(u8"吨")}},
         "2.0000",
         "2000.00"},
        {"grams into tons",
         {{"1", "2500000"},
          {"warehouse_price", "4"},
          {"warehouse_charge_type", "t_day"},
          {"unit", Utf8(u8"克")}},
         "2500000.0000",
         "10.00"},
        {"kilograms in Chinese into tons",
         {{"1", "1500"},
          {"warehouse_price", "2"},
          {"warehouse_charge_type", "t_day"},
          {"unit", Utf8(u8"公斤")}},
         "1500.0000",
         "3.00"},
        {"pounds into kilograms",
         {{"1", "100"},
          {"warehouse_price", "1"},
          {"warehouse_charge_type", "kg_day"},
          {"unit", Utf8(u8"磅")}},
         "100.0000",
         "45.36"},
        {"pounds into tons",
         {{"1", "1000"},
          {"warehouse_price", "10"},
          {"warehouse_charge_type", "t_day"},
          {"unit", Utf8(u8"磅")}},
         "1000.0000",
         "4.54"},
        {"an unknown weight unit stays",
         {{"1", "7"}, {"warehouse_price", "1"}, {"warehouse_charge_type", "t_day"}, {"unit", "oz"}},
         "7.0000",
         "7.00"},
        {"litres into cubic metres",
         {{"1", "1000"},
          {"2", "500"},
          {"warehouse_price", "2"},
          {"warehouse_charge_type", "m3_day"},
          {"stock_meter", "volume"},
          {"unit", Utf8(u8"升")}},
         "1500.0000",
         "3.00"},
        {"pieces measured into litres",
         {{"1", "30"},
          {"warehouse_price", "10"},
          {"warehouse_charge_type", "m3_day"},
          {"stock_meter", "piece"},
          {"item_volume", "2.5"},
          {"volume_unit", Utf8(u8"升")}},
         "30.0000",
         "0.75"},
        {"25 pieces in packages of 12",
         {{"1", "25"},
          {"warehouse_price", "1"},
          {"warehouse_charge_type", "packing_day"},
          {"stock_meter", "piece"},
          {"package_piece", "12"}},
         "25.0000",
         "3.00"},
        {"24 pieces in packages of 12",
         {{"1", "24"},
          {"warehouse_price", "1"},
          {"warehouse_charge_type", "packing_day"},
          {"stock_meter", "piece"},
          {"package_piece", "12"}},
         "24.0000",
         "2.00"},
        {"24.9 pieces cut to whole pieces first",
         {{"1", "24.9"},
          {"warehouse_price", "1"},
          {"warehouse_charge_type", "packing_day"},
          {"stock_meter", "piece"},
          {"package_piece", "12"}},
         "24.9000",
         "2.00"},
        {"no package size: the plain sum",
         {{"1", "25"},
          {"warehouse_price", "1"},
          {"warehouse_charge_type", "packing_day"},
          {"stock_meter", "piece"},
          {"package_piece", "箱"}},
         "25.0000",
         "25.00"},
        {"an empty charge type takes the customer's",
         {{"1", "2"},
          {"warehouse_price", "1"},
          {"warehouse_charge_type", ""},
          {"custom_charge_type", "kg_day"},
          {"unit", Utf8(u8"吨")}},
         "2.0000",
         "2000.00"},
        {"no price at all", {{"1", "12"}, {"warehouse_charge_type", "piece_day"}}, "12.0000", "0.00"},
        {"the 32nd day counts too", {{"31", "1"}, {"32", "2"}, {"warehouse_price", "1"}}, "3.0000", "3.00"},
        {"a day that does not fit shows no totals",
         {{"1", "99999999999999999999"}, {"warehouse_price", "1"}},
         "",
         ""},
        {"a fee beyond 64 bits shows none",
         {{"1", "90000000000"}, {"warehouse_price", "90000000000"}},
         "90000000000.0000",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAPPParamItem holder;
        CAPPParamItem* row = MakeReportRow(holder, c.fields);
        ApplyStorageFeeRow(*row);
        // Checked apart from the fee, because the total can be valid while the fee is empty, as
        // with 90000000000 times 90000000000.
        EXPECT_EQ(ReportField(*row, "total_stock"), c.totalStock);
        EXPECT_EQ(ReportField(*row, "warehouse_fee"), c.fee);
    }
}

// The customer's values are not just used for the calculation but written into the row's own price
// and charge type fields, where they can be read afterwards.
TEST(WarehouseReportRows, StorageFeeRowTakesTheCustomersPriceAndChargeTypeIntoTheRow)
{
    CAPPParamItem holder;
    CAPPParamItem* row =
        MakeReportRow(holder, {{"1", "4"}, {"custom_price", "1.5"}, {"custom_charge_type", "kg_day"}});
    ApplyStorageFeeRow(*row);
    EXPECT_EQ(ReportField(*row, "warehouse_price"), "1.5");
    // The price taken over keeps its text "1.5" and is a string field, unlike the computed
    // results, which are floats.
    EXPECT_EQ(ReportKind(*row, "warehouse_price"), "string");
    EXPECT_EQ(ReportField(*row, "warehouse_charge_type"), "kg_day");
    EXPECT_EQ(ReportKind(*row, "total_stock"), "float");
    EXPECT_EQ(ReportKind(*row, "warehouse_fee"), "float");
    // The row names no unit, so kg_day converts nothing and the fee is 4 x 1.5.
    EXPECT_EQ(ReportField(*row, "warehouse_fee"), "6.00");
    // A price of the rate is kept over the customer's.
    CAPPParamItem* priced =
        MakeReportRow(holder, {{"1", "4"}, {"warehouse_price", "2"}, {"custom_price", "1.5"}});
    // This second row shares the holder but is a separate child, so nothing worked out for the
    // first one reaches it.
    ApplyStorageFeeRow(*priced);
    EXPECT_EQ(ReportField(*priced, "warehouse_price"), "2");
    EXPECT_EQ(ReportField(*priced, "warehouse_fee"), "8.00");
}

TEST(WarehouseReportRows, StorageFeesMatchTheExactReference)
{
    // The third list sums to exactly 1334.5678. Rounding each day to four decimals before adding
    // would give 1334.5679, so it shows that rounding comes after the sum. The empty list is a row
    // without any day field, whose total is zero.
    const std::vector<std::vector<const char*>> dayTables = {
        {"10", "10", "5.5"}, {"0.3333", "0.3333", "0.3334"}, {"1234.5678", "0.00005", "99.99995"}, {"7"}, {}};
    const char* prices[] = {"2", "0.0125", "3.141592", "0.005"};
    const char* weights[] = {"2", "0.75", "13.3333"};
    for (const auto& days : dayTables) {
        for (const char* price : prices) {
            for (const char* weight : weights) {
                SCOPED_TRACE(std::string(price) + " x " + weight + " over " + std::to_string(days.size()) +
                             " days");
                // Built anew for each combination, since the day fields are appended to it below.
                // These settings lead through the longest conversion: pieces to kilograms by item
                // weight, then to tons.
                ReportFields fields = {{"warehouse_price", price},
                                       {"warehouse_charge_type", "t_day"},
                                       {"stock_meter", "piece"},
                                       {"item_weight", weight},
                                       {"weight_unit", Utf8(u8"公斤")}};
                ref::Decimal total{0, 8};
                // Day fields are named from "1", so the index is raised by one for the name.
                for (size_t day = 0; day < days.size(); ++day) {
                    fields.emplace_back(std::to_string(day + 1), days[day]);
                    total.units += ref::Read(days[day], 8).units;
                }
                CAPPParamItem holder;
                CAPPParamItem* row = MakeReportRow(holder, fields);
                ApplyStorageFeeRow(*row);
                EXPECT_EQ(ReportField(*row, "total_stock"), ReferenceText(total, 4));
                // Pieces x weight cut to 8 decimals, kilograms into tons at 6 decimals, then priced.
                const ref::Decimal kilograms = ref::Rescale(ref::Mul(total, ref::Read(weight, 8)), 8);
                // The division rounds to six decimals before the price is applied, and this order
                // shows in the result. For 25.5 pieces of 13.3333 kg, 339.99915 kg become 0.340000
                // tons, where cutting would give 0.339999. Going back to scale 8 only adds zeros.
                const ref::Decimal tons = ref::Rescale(ref::Div(kilograms, ref::Read("1000", 0), 6, true), 8);
                // The priced amount is cut to eight decimals here and rounded to cents in the
                // comparison. For 0.34 tons at 3.141592 that is 1.06814128, shown as 1.07.
                const ref::Decimal fee = ref::Rescale(ref::Mul(tons, ref::Read(price, 8)), 8);
                EXPECT_EQ(ReportField(*row, "warehouse_fee"), ReferenceText(fee, 2));
            }
        }
    }
}
