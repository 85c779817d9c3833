// The embedded warehouse order form's fees in its host: each goods row's in, unloading and
// forklift fees from the customer's and the goods' rates, checked to the cent against exact
// 128-bit decimal arithmetic written apart from the program's; the order's goods totals with
// pounds converted in integers; overflow; the gross-weight unloading fee; box-type charging.

#include "tests/Tavo/wms/embedded/EmbeddedOrderHost.h"
#include "tests/support/DecimalReference.h"

namespace
{

namespace ref = decimal_reference;

// Precisions of the sample session: weights and volumes 4, prices 3, fees 2 decimals.
constexpr int kWeightDecimals = 4;
constexpr int kPriceDecimals = 3;
constexpr int kFeeDecimals = 2;

// Tonnes from a weight text and unit, as the reference reads the row (4 decimals, rounding half
// away from zero at each division).
ref::Decimal TonnesOf(const std::string& weight, const std::string& unit)
{
    // Read holds the text as an integer at 4 decimals, so 0.5 kg becomes 5000 units, and the kg
    // branch then gives 0.0005 t.
    const ref::Decimal value = ref::Read(weight, kWeightDecimals);
    if (unit == "kg")
        return ref::Div(value, ref::Read("1000", 0), kWeightDecimals, true);
    // Rounding to 4 decimals happens here, before the price is applied: 999999 g is 0.999999 t,
    // which becomes 1.0000 t, so the fee at 3.333 is 3.33.
    if (unit == "g")
        return ref::Div(value, ref::Read("1000000", 0), kWeightDecimals, true);
    // The factor has 10 decimals, so the product is exact until the one Rescale. 1000 lb gives
    // 0.4535924 and then 0.4536 t, which at 12.5 makes 5.67; 1 lb gives 0.0005 t and a fee of
    // 0.00.
    if (unit == "lb")
        return ref::Rescale(ref::Mul(value, ref::Read("0.0004535924", 10)), kWeightDecimals, true);
    // Any other unit, "t" among them, passes through as tonnes.
    return value;
}

// The expected fee as text. The price's 3 decimals and the quantity's 4 multiply exactly to 7, and
// the result is rounded once to cents: 12.500 x 1.5000 = 18.7500000, so 18.75. The quantity must
// already be rounded tonnes, as TonnesOf returns them.
std::string FeeOf(const std::string& price, const ref::Decimal& quantity)
{
    return ref::PlainText(
        ref::Rescale(ref::Mul(ref::Read(price, kPriceDecimals), quantity), kFeeDecimals, true));
}

// Amounts are compared as integers in units of the last decimal, so "0" and "0.00" count as equal
// and no double takes part. At 2 decimals "18.75" is 1875.
INT64 Fixed(const CString& text, int decimals)
{
    return ParseFixedPoint(text.str(), decimals);
}

class EmbeddedOrderFeesTest : public EmbeddedOrderHostTest
{
  protected:
    // A customer-wide rate line.
    static std::string Rate(const char* id, const char* feeType, const char* feeName, const char* basis,
                            const char* price, const char* boxType = "", const char* number = "")
    {
        // The basis goes into c_type, where the cases below use 1 for weight and 3 for pieces. An
        // empty number makes the line customer-wide; a goods number ties it to those goods. The
        // arguments are pasted in unescaped, so they must contain no quotes or backslashes.
        return std::string(R"({"id":")") + id + R"(","number":")" + number + R"(","f_type":")" + feeType +
               R"(","fee_name":")" + feeName + R"(","c_type":")" + basis + R"(","q_type":"1","box_type":")" +
               boxType + R"(","price":")" + price + R"(","round_type":"0","divider":"1"})";
    }
};

TEST_F(EmbeddedOrderFeesTest, RowInFeesFollowTheirWeightUnitAndRateToTheCent)
{
    struct Case {
        const char* weight;
        const char* unit;
        const char* price;
    };
    // The cases cover each unit TonnesOf knows, and some turn on the early rounding of tonnes:
    // 123457 lb is 55.9992 t after rounding, and at 0.015 that is 0.839988, so 0.84.
    const Case cases[] = {{"1500", "kg", "12.5"},       {"1000", "lb", "12.5"},    {"2.3456", "t", "7.125"},
                          {"999999", "g", "3.333"},     {"123457", "lb", "0.015"}, {"0.5", "kg", "1000"},
                          {"87654.3211", "kg", "9.99"}, {"1", "lb", "1"}};
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}, {"customer_id", "3001"}}, true);
    ASSERT_TRUE(hosted.page);
    Settle();
    CMyListCtrl* grid = GridOf(hosted);
    // These are row ids as AddLine returns them, not grid positions; CalcRowFees and GetItemData
    // take ids.
    std::vector<int> rows;
    for (const Case& c : cases) {
        // The weight cell reads 0, so the record's weight counts.
        const int row =
            AddLine(hosted, {{"number", "GD-1001"}, {"weight", c.weight}, {"weight_unit", c.unit}});
        (void)grid->SetItemTextByName(row, "weight", "0");
        rows.push_back(row);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].weight) + cases[i].unit + " @" + cases[i].price);
        // Each pass sends a new price under the same rate id and expects a fee at that price, so
        // the latest reply has to replace the one before. Rows of other passes are not
        // recalculated here.
        HoldPageRates(*hosted.page, "customer_rate", {Rate("1", "11", "in_fee", "1", cases[i].price)});
        ASSERT_TRUE(hosted.page->CalcRowFees(grid, rows[i]));
        const CRZTable* line = grid->GetItemData(rows[i]);
        const std::string expected = FeeOf(cases[i].price, TonnesOf(cases[i].weight, cases[i].unit));
        EXPECT_EQ(Fixed(line->GetValue("in_fee"), kFeeDecimals), ParseFixedPoint(expected, kFeeDecimals))
            << line->GetValue("in_fee").str() << " vs " << expected;
        // This compares text, not amounts: the cell and the record behind it must hold the very
        // same string after the calculation.
        EXPECT_EQ(grid->GetItemTextByName(rows[i], "in_fee"), line->GetValue("in_fee"));
        // No unloading or forklift rate: the row keeps both at 0.
        EXPECT_EQ(Fixed(line->GetValue("unloading_fee"), kFeeDecimals), 0);
    }
    // The example of the rules: 1500 kg at 12.5 is 18.75.
    EXPECT_EQ(grid->GetItemData(rows[0])->GetValue("in_fee"), "18.75");
}

// With both an unloading and a forklift rate, the fees come from the row's own handling
// quantities: w_unloading 2.5 x 15 = 37.5 and v_forklift 3.25 x 8 = 26. With one rate alone, the
// record's weight or pieces count instead: 3000 kg is 3 t, x 15 = 45, and 10 pieces x 2 = 20.
TEST_F(EmbeddedOrderFeesTest, HandlingFeesByWhichRatesExist)
{
    struct Case {
        const char* name;
        std::vector<std::string> rates;
        const char* unloadingFee; // parsed at 8 decimals
        const char* forkliftFee;
        const char* wUnloading; // null: the cell as it was
    };
    const Case cases[] = {
        {"both rates from the row's handling quantities",
         {Rate("1", "2", "unloading_fee", "1", "15"), Rate("2", "4", "forklift_fee", "2", "8")},
         "37.5",
         "26",
         nullptr},
        {"both rates, unloading by pieces gives 0",
         {Rate("1", "2", "unloading_fee", "3", "15"), Rate("2", "4", "forklift_fee", "2", "8")},
         "0",
         "26",
         nullptr},
        {"only an unloading rate by weight: the engine on the record's tonnes",
         {Rate("1", "2", "unloading_fee", "1", "15")},
         "45",
         "0",
         "3"},
        {"only a goods rate by pieces: the engine on the record's pieces",
         {Rate("9", "2", "unloading_fee", "3", "2", "", "GD-1001")},
         "20",
         "0",
         nullptr},
        {"a rate found by its fee name with another fee type writes nothing",
         {Rate("1", "9", "unloading_fee", "1", "15")},
         "0",
         "0",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new page, so rates, rows and written-back quantities of one case can't
        // reach the next.
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
        ASSERT_TRUE(hosted.page);
        std::vector<std::string> customer;
        std::vector<std::string> goods;
        // A rate line that names the row's goods number goes to the goods rates, the rest to the
        // customer's. The search runs over the whole JSON text, so the number must not appear in
        // any other field of a customer rate.
        for (const std::string& rate : c.rates)
            (rate.find("GD-1001") != std::string::npos ? goods : customer).push_back(rate);
        HoldPageRates(*hosted.page, "customer_rate", customer);
        // Both holders get a reply in every case, even one without lines, so the page has an
        // answer for the goods and for the customer.
        HoldPageRates(*hosted.page, "goods_rate", goods);
        const int row = AddLine(hosted, {{"number", "GD-1001"},
                                         {"weight", "3000"},
                                         {"weight_unit", "kg"},
                                         {"piece", "10"},
                                         {"w_unloading", "2.5"},
                                         {"v_forklift", "3.25"}});
        CMyListCtrl* grid = GridOf(hosted);
        ASSERT_TRUE(hosted.page->CalcRowFees(grid, row));
        const CRZTable* line = grid->GetItemData(row);
        EXPECT_EQ(ParseFixedPoint(line->GetValue("unloading_fee").str(), 8),
                  ParseFixedPoint(c.unloadingFee, 8))
            << line->GetValue("unloading_fee").str();
        EXPECT_EQ(ParseFixedPoint(line->GetValue("forklift_fee").str(), 8), ParseFixedPoint(c.forkliftFee, 8))
            << line->GetValue("forklift_fee").str();
        // When the fee is worked out from the record's weight, the tonnes charged are written
        // back: w_unloading becomes 3 in place of the 2.5 the row began with.
        if (c.wUnloading) {
            EXPECT_EQ(ParseFixedPoint(line->GetValue("w_unloading").str(), 6),
                      ParseFixedPoint(c.wUnloading, 6));
        }
        // The page's window is a child of the owner editor's, so it is closed while the owner
        // still exists. Hosted then frees its members in reverse order, the page before the order
        // and the owner.
        hosted.page->DestroyWindow();
    }
}

// An in fee rate of 99 is present as bait: had it been charged, in_fee would no longer be "5". The
// out fee is 2 t x 12 = 24.00, which is 2400 in cents.
TEST_F(EmbeddedOrderFeesTest, AnOutOrderChargesItsOutFeeAndLeavesTheInFee)
{
    Hosted hosted = Host("CRZWMSOrderOutDlg", {{"order_type", "out"}}, true);
    ASSERT_TRUE(hosted.page);
    HoldPageRates(*hosted.page, "customer_rate",
                  {Rate("1", "11", "in_fee", "1", "99"), Rate("2", "12", "out_fee", "1", "12")});
    const int row =
        AddLine(hosted, {{"number", "GD-2001"}, {"weight", "2"}, {"weight_unit", "t"}, {"in_fee", "5"}});
    CMyListCtrl* grid = GridOf(hosted);
    (void)grid->SetItemTextByName(row, "weight", "0");
    ASSERT_TRUE(hosted.page->CalcRowFees(grid, row));
    const CRZTable* line = grid->GetItemData(row);
    EXPECT_EQ(line->GetValue("in_fee"), "5");
    EXPECT_EQ(Fixed(line->GetValue("out_fee"), 2), 2400);
}

// Each factor fits 64 bits but their product doesn't: the price at 3 decimals is 9 x 10^14 units
// and the weight at 4 decimals 9 x 10^15, together 8.1 x 10^30 against a limit of about 9.2 x
// 10^18.
TEST_F(EmbeddedOrderFeesTest, AProductPastSixtyFourBitsLeavesTheFeesAndTellsOnce)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    HoldPageRates(*hosted.page, "customer_rate", {Rate("1", "11", "in_fee", "1", "900000000000")});
    CMyListCtrl* grid = GridOf(hosted);
    for (int i = 0; i < 3; ++i) {
        const int row = AddLine(hosted, {{"number", "GD-1001"},
                                         {"weight", "900000000000"},
                                         {"weight_unit", "t"},
                                         {"in_fee", "1.00"},
                                         {"unloading_fee", "2.00"}});
        (void)grid->SetItemTextByName(row, "weight", "0");
    }
    // The order's own field starts with a value no sum of the rows would give (three rows of 1.00
    // make 3.00), so an unwanted total would show.
    Field(hosted, "in_fee")->SetValue("7.00");
    warnings.clear();
    CatchWarning();
    hosted.page->RecalcOrderFees();
    platform::test::ClearModalScript();
    // All three rows overflow, yet the list must hold exactly one message for the whole
    // recomputation.
    EXPECT_EQ(warnings, (std::vector<std::string>{"金额或数量过大，无法计算！"}));
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // A position is not a row id, so GetRowId translates it before the record is fetched.
        const CRZTable* line = grid->GetItemData(grid->GetRowId(pos));
        EXPECT_EQ(line->GetValue("in_fee"), "1.00");
        EXPECT_EQ(line->GetValue("unloading_fee"), "2.00");
    }
    EXPECT_EQ(Field(hosted, "in_fee")->GetValue(), "7.00");
}

TEST_F(EmbeddedOrderFeesTest, OrderFeesAreTheSumsOfTheRowFeesInPerRowMode)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    // An empty grid still writes all four, as zeros (out_fee, which the form lacks, into its record).
    for (const char* name : {"forklift_fee", "unloading_fee", "in_fee"})
        Field(hosted, name)->SetValue("9");
    hosted.page->m_record.SetValue("out_fee", "9");
    // The fields and the record start at 9, so the zeros checked next can only come from this call
    // and not from untouched values.
    hosted.page->RecalcOrderFees();
    for (const char* name : {"forklift_fee", "unloading_fee", "in_fee"})
        EXPECT_EQ(Fixed(Field(hosted, name)->GetValue(), 2), 0) << name;
    EXPECT_EQ(Fixed(hosted.page->m_record.GetValue("out_fee"), 2), 0);
    HoldPageRates(*hosted.page, "customer_rate", {Rate("1", "11", "in_fee", "1", "12.5")});
    const char* weights[] = {"1500", "333", "1000"};
    const char* units[] = {"kg", "kg", "lb"};
    ref::Decimal total{0, kFeeDecimals};
    CMyListCtrl* grid = GridOf(hosted);
    for (int i = 0; i < 3; ++i) {
        const int row =
            AddLine(hosted, {{"number", "GD-1001"}, {"weight", weights[i]}, {"weight_unit", units[i]}});
        (void)grid->SetItemTextByName(row, "weight", "0");
        // The rounded fee of each row is read back and added in cents, so the total is a sum of
        // rounded fees: 18.75 + 4.16 + 5.67 = 28.58. The 4.16 comes from 0.333 t x 12.5 = 4.1625.
        total.units += ref::Read(FeeOf("12.5", TonnesOf(weights[i], units[i])), kFeeDecimals).units;
    }
    hosted.page->RecalcOrderFees();
    EXPECT_EQ(Fixed(Field(hosted, "in_fee")->GetValue(), 2), static_cast<INT64>(total.units));
}

// Each line is converted to tonnes and cubic metres, then added up with 6 decimals. The results go
// to the record, and the total weight is also checked in the form field.
TEST_F(EmbeddedOrderFeesTest, GoodsTotalsConvertPoundsExactly)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    (void)AddLine(hosted, {{"number", "A"},
                           {"piece", "1500"},
                           {"weight", "500"},
                           {"weight_unit", "kg"},
                           {"volume", "500"},
                           {"volume_unit", "dm3"}});
    (void)AddLine(hosted, {{"number", "B"},
                           {"piece", "1000"},
                           {"weight", "2"},
                           {"weight_unit", "t"},
                           {"volume", "2"},
                           {"volume_unit", "m3"}});
    (void)AddLine(hosted, {{"number", "C"},
                           {"weight", "1000"},
                           {"weight_unit", "lb"},
                           {"volume", "7"},
                           {"volume_unit", "ft3"}});
    // Far past 2^53 micro-tonnes: double would lose the last digits.
    (void)AddLine(hosted, {{"number", "D"}, {"weight", "9007199254.740993"}, {"weight_unit", "lb"}});
    hosted.page->RecalcGoodsTotals();
    // The weight is 2^53 + 1 in millionths, the first whole number a double can't hold. Times the
    // factor's 4535924 units it passes 64 bits as well, so the reference needs its 128 bits here.
    const ref::Decimal d =
        ref::Rescale(ref::Mul(ref::Read("9007199254.740993", 6), ref::Read("0.0004535924", 10)), 6, true);
    // The first three lines make 0.5 + 2 + 0.453592 = 2.953592 t. Line D is rounded to 6 decimals
    // on its own and then added in integers.
    const ref::Decimal weight{ref::Read("2.953592", 6).units + d.units, 6};
    EXPECT_EQ(Fixed(hosted.page->m_record.GetValue("total_piece"), 6), 2500000000);
    EXPECT_EQ(Fixed(hosted.page->m_record.GetValue("total_weight"), 6), static_cast<INT64>(weight.units));
    // 500 dm3 count as 0.5 and 2 m3 as 2, while the 7 of the ft3 line enters at face value: 9.5,
    // or 9500000 at 6 decimals.
    EXPECT_EQ(Fixed(hosted.page->m_record.GetValue("total_volume"), 6), 9500000);
    EXPECT_EQ(Fixed(Field(hosted, "total_weight")->GetValue(), 6), static_cast<INT64>(weight.units));
}

TEST_F(EmbeddedOrderFeesTest, GrossTimesTheUnloadingRateRoundsAtHalfACent)
{
    struct Case {
        const char* rate;
        const char* gross;
        const char* fee; // null: left as it was
    };
    // 12.5 x 1.234567 = 15.4320875 gives 15.43; a gross cut to 1.23 first would give 15.38, so its
    // decimals have to survive until the product. 3.33 x 0.0015 = 0.004995 stays below half a cent
    // and gives 0.00. A zero or empty rate writes nothing.
    const Case cases[] = {{"12.5", "1.234567", "15.43"},
                          {"0.05", "-1.2", "-0.06"},
                          {"0", "5", nullptr},
                          {"", "5", nullptr},
                          {"3.33", "0.0015", "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " x " + c.rate);
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
        ASSERT_TRUE(hosted.page);
        // The rate is taken from the order's record, while the gross weight comes from the form
        // field.
        hosted.page->m_record.SetValue("unloading_rate", c.rate);
        CControlItem* fee = Field(hosted, "r_unloading_fee");
        // The host's list of form fields doesn't lay this one out, so its presence is checked
        // before it is used.
        ASSERT_NE(fee, nullptr);
        fee->SetValue("1.11");
        CControlItem* gross = Field(hosted, "gross");
        gross->SetValue(c.gross);
        // The test calls the change handler itself with the gross item's id, after the new value
        // is in the field, because the handler works from the field's current value.
        hosted.page->OnItemModified(25, gross->id);
        EXPECT_EQ(Fixed(fee->GetValue(), 2), ParseFixedPoint(c.fee ? c.fee : "1.11", 2))
            << fee->GetValue().str();
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderFeesTest, ABoxTypeRateChargesItsPriceAsTextAndZeroesTheHandlingFees)
{
    struct Case {
        const char* ownerClass;
        const char* orderType;
        const char* boxType;
        const char* unstuffing;
    };
    // The one rate is an unstuffing rate for 20GP. It applies to the in-order with that box type;
    // the out-order and the empty box type both get "0".
    const Case cases[] = {{"CRZWMSOrderInDlg", "in", "20GP", "260.0"},
                          {"CRZWMSOrderOutDlg", "out", "20GP", "0"},
                          {"CRZWMSOrderInDlg", "in", "", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.orderType) + "/" + c.boxType);
        Hosted hosted = Host(c.ownerClass, {{"order_type", c.orderType}}, true);
        ASSERT_TRUE(hosted.page);
        HoldPageRates(*hosted.page, "customer_rate",
                      {Rate("7", "7", "unstuffing_fee", "4", "260.0", "20GP")});
        // The row starts with fees of 3 and 4, so a zero afterwards shows that ApplyBoxTypeRate
        // recomputed the rows as well as setting the unstuffing fee.
        const int row = AddLine(hosted, {{"number", "GD-1001"}, {"unloading_fee", "3"}, {"in_fee", "4"}});
        Field(hosted, "box_type")->SetValue(c.boxType);
        hosted.page->ApplyBoxTypeRate();
        // Compared as text: "260.0" must arrive with its single decimal, not reformatted to
        // 260.00.
        EXPECT_EQ(Field(hosted, "unstuffing_fee")->GetValue(), c.unstuffing);
        const CRZTable* line = GridOf(hosted)->GetItemData(row);
        // No rates of that box type: the handling fees come out at 0 after the recomputation; an
        // out-order's rows keep their in fee, which it does not charge.
        EXPECT_EQ(Fixed(line->GetValue("unloading_fee"), 2), 0);
        EXPECT_EQ(Fixed(line->GetValue("in_fee"), 2), std::string(c.orderType) == "in" ? 0 : 400);
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderFeesTest, TheBoxTypeListOffersTheBoxTypesOfTheOrdersKind)
{
    struct Case {
        const char* ownerClass;
        const char* orderType;
        std::vector<std::string> entries;
    };
    // The blank entry comes first even when no rate qualifies, as the out-order shows. Box types
    // follow the order of the rates and are not merged, so 20GP stands twice, once for unloading
    // and once for forklift; the rate without a box type adds nothing.
    const Case cases[] = {{"CRZWMSOrderInDlg", "in", {"", "20GP", "20GP", "40HQ"}},
                          {"CRZWMSOrderOutDlg", "out", {""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orderType);
        Hosted hosted = Host(c.ownerClass, {{"order_type", c.orderType}}, true);
        ASSERT_TRUE(hosted.page);
        Settle();
        HoldPageRates(*hosted.page, "customer_rate",
                      {Rate("1", "2", "unloading_fee", "1", "15", "20GP"),
                       Rate("2", "4", "forklift_fee", "1", "8", "20GP"),
                       Rate("3", "7", "unstuffing_fee", "4", "420", "40HQ"),
                       Rate("4", "2", "unloading_fee", "1", "1")});
        // HoldPageRates only delivers the reply's data. The end of the query is signalled here by
        // hand, and the list is read after that.
        hosted.page->OnQueryFinished(0, "customer_rate");
        CMyComboBox* combo = item_windows::LiveComboOf(Field(hosted, "box_type"));
        ASSERT_NE(combo, nullptr);
        std::vector<std::string> shown;
        for (int i = 0; i < combo->GetCount(); ++i)
            shown.emplace_back(combo->GetItemText(i));
        EXPECT_EQ(shown, c.entries);
        hosted.page->DestroyWindow();
    }
}

} // namespace

namespace
{

// These tests check how much work the page does, counting queries, recomputations and rates looked
// at, while the class above checks the amounts.
class EmbeddedOrderLoadingTest : public EmbeddedOrderHostTest
{
};

TEST_F(EmbeddedOrderLoadingTest, GoodsRateRepliesRecomputeTheFeesOnceAfterTheLast)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}, {"department_id", "12"}}, true);
    ASSERT_TRUE(hosted.page);
    Settle();
    // Four rows but three distinct numbers, since GD-1001 comes twice; hence the three queries
    // expected below.
    for (const char* number : {"GD-1001", "GD-1002", "GD-1003", "GD-1001"})
        (void)AddLine(hosted, {{"number", number}, {"weight", "100"}, {"weight_unit", "kg"}});
    // Opening the page may already have sent queries and recomputed fees, so both counts are
    // measured from here.
    const size_t before = fake.CallsTo("/api/queryWMSRate").size();
    const int recalcs = hosted.page->OrderFeeRecalcCount();
    hosted.page->QueryGoodsRatesOfRows();
    // One query per distinct goods number, one recomputation after the last reply.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSRate").size() == before + 3; }, 5000));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return hosted.page->OrderFeeRecalcCount() > recalcs; }, 5000));
    // The wait above ends at the first recomputation. Settling once more gives a second one time
    // to happen, and the exact count below would then catch it.
    Settle();
    EXPECT_EQ(hosted.page->OrderFeeRecalcCount(), recalcs + 1);
}

TEST_F(EmbeddedOrderLoadingTest, RowFeesLookAtAFewRatesPerRowHoweverManyTheCustomerHas)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    std::vector<std::string> rates;
    // None of these 400 storage rates can match a row's in, unloading or forklift fee. They are
    // there to make a search through the whole list expensive.
    for (int i = 0; i < 400; ++i) {
        const std::string id = std::to_string(10000 + i);
        rates.push_back(R"({"id":")" + id +
                        R"(","number":"","f_type":"1","fee_name":"storage_fee","c_type":"1",)"
                        R"("q_type":"1","box_type":"","price":"1"})");
    }
    // The one matching rate comes last, so a scan from the front would pass all the others: 50
    // rows x 401 rates is 20050 visits for a single lookup per row, against the 300 allowed below.
    rates.push_back(R"({"id":"1","number":"","f_type":"11","fee_name":"in_fee","c_type":"1","q_type":"1",)"
                    R"("box_type":"","price":"12.5"})");
    HoldPageRates(*hosted.page, "customer_rate", rates);
    for (int i = 0; i < 50; ++i)
        (void)AddLine(hosted, {{"number", "GD-1001"}, {"weight", "100"}, {"weight_unit", "kg"}});
    hosted.page->RecalcOrderFees();
    // Three lookups per row, each a record or two: far below rows x rates.
    EXPECT_LE(hosted.page->RateRecordsVisited(), 50 * 3 * 2);
    // 100 kg is 0.1 t, at 12.5 that is 1.25 or 125 cents a row, and 50 rows make 62.50. This shows
    // the few lookups still found the right rate.
    EXPECT_EQ(Fixed(Field(hosted, "in_fee")->GetValue(), 2), 50 * 125);
}

} // namespace
