// Business options: typed reading, the repair rules and the local mirror.

#include "tests/Tavo/core/SessionFixture.h"

#include "Tavo/store/EntryPoints.h"

namespace
{

// Feeds option rows, written as JSON, to CSession::LoadOptions and checks three results: the
// session's field, the value text left in the row, and the copy in RZ_PARAMS_SETTING. LoadOne
// builds a list of one row and loads it, and Mirrored reads the local table back for the company
// and department set by the fixture. The number rules run through one parameterized test fed by a
// table of cases. The other tests cover flags, duplicates, unit names, loading without the mirror,
// the reset to defaults and a second session that starts from the mirrored rows.
class SessionOptionsTest : public SessionFixture
{
  protected:
    // The mirrored local row of a key, or "<none>".
    std::string Mirrored(const std::string& name)
    {
        // The ids repeat those the fixture's SetUp gives the session, so the two must change
        // together. The name goes straight into a quoted literal and must not hold a single quote.
        const auto rows = Rows("select value from RZ_PARAMS_SETTING where company_id=1001 and "
                               "department_id=7 and name='" +
                                   name + "'",
                               1);
        // The marker keeps a missing row apart from a row with an empty value, which UnitNames
        // expects to read back as "".
        return rows.empty() ? "<none>" : rows[0][0];
    }

    // Loads one row name=value with mirroring and gives back the row as the rules left it.
    std::string LoadOne(const std::string& name, const std::string& value, bool mirror = true)
    {
        // Name and value are pasted into the JSON unescaped, so neither may hold a quote or a
        // backslash.
        rows = Tree(R"({"items":[{"name":")" + name + R"(","value":")" + value + R"("}]})");
        session->LoadOptions(rows->FindChild("items"), mirror);
        // The rules rewrite the row inside the tree that was passed in, so the result is read from
        // there: "5" for fee_decimal_2 comes back as "3".
        return rows->FindChild("items")->children[0]->GetChildValue("value");
    }

    // Holds the tree of the latest load. The next LoadOne frees it, so a node pointer taken from
    // it does not outlast that call.
    std::unique_ptr<CAPPParamItem> rows;
};

// The three outcomes are separate because they can differ: billing_window "-3" sets the field to
// 0, yet the row and the mirror keep "-3".
struct IntRuleCase {
    const char* key;
    const char* value;
    // A pointer to member lets one test body check a different session field for each case.
    int CSession::*field;
    int expected;
    const char* rowAfter; // the row's "value" after loading
    const char* mirrored; // the local row, "<none>" when nothing was mirrored
};

class IntRuleTest : public SessionOptionsTest, public ::testing::WithParamInterface<IntRuleCase>
{
};

TEST_P(IntRuleTest, RepairsAndMirrorsAsTheRuleSays)
{
    const IntRuleCase& c = GetParam();
    // The default is 31, so 45 also tells a value left alone from one set back to its default.
    session->queryTimeRange = 45; // a value that an ignored row must leave alone
    EXPECT_EQ(LoadOne(c.key, c.value), c.rowAfter);
    EXPECT_EQ(session.get()->*c.field, c.expected);
    EXPECT_EQ(Mirrored(c.key), c.mirrored);
}

// The fee decimals are clamped to 0..3, so "5" gives 3 and "-2" gives 0, while price_decimal "5"
// drops to 0 instead of the nearest limit. "15 days" is read up to the first non-digit and the row
// is rewritten as "15", but "abc" counts as 0 and stays in the row as it was.
INSTANTIATE_TEST_SUITE_P(
    Rules, IntRuleTest,
    ::testing::Values(IntRuleCase{"fee_decimal_2", "5", &CSession::feeDecimal2, 3, "3", "3"},
                      IntRuleCase{"fee_decimal_2", "-2", &CSession::feeDecimal2, 0, "0", "0"},
                      IntRuleCase{"s_order_fee_decimal_2", "1", &CSession::sOrderFeeDecimal2, 1, "1", "1"},
                      IntRuleCase{"query_time_range", "-7", &CSession::queryTimeRange, 45, "-7", "<none>"},
                      IntRuleCase{"query_time_range", "0", &CSession::queryTimeRange, 0, "0", "0"},
                      IntRuleCase{"billing_window", "-3", &CSession::billingWindow, 0, "-3", "-3"},
                      IntRuleCase{"inspect_advance_days", "15 days", &CSession::inspectAdvanceDays, 15, "15",
                                  "15"},
                      IntRuleCase{"scrap_advance_days", "-4", &CSession::scrapAdvanceDays, 0, "0", "0"},
                      IntRuleCase{"price_decimal", "5", &CSession::priceDecimal, 0, "0", "0"},
                      IntRuleCase{"price_decimal", "4", &CSession::priceDecimal, 4, "4", "4"},
                      IntRuleCase{"volume_decimal", "abc", &CSession::volumeDecimal, 0, "abc", "abc"}));

TEST_F(SessionOptionsTest, OnlyTheExactTextOneIsTrue)
{
    for (const char* value : {"true", "01", " 1", "", "0"}) {
        // Set to true before each load, so that false can come only from the row. "01" and " 1"
        // would pass if the value were read as a number.
        session->useCity = true;
        LoadOne("use_city", value);
        EXPECT_FALSE(session->useCity) << "'" << value << "'";
    }
    LoadOne("use_city", "1");
    EXPECT_TRUE(session->useCity);
}

TEST_F(SessionOptionsTest, FirstRowOfAKeyDecides)
{
    rows = Tree(R"({"items":[{"name":"use_city","value":"1"},{"name":"use_city","value":"0"}]})");
    session->LoadOptions(rows->FindChild("items"), true);
    EXPECT_TRUE(session->useCity);
}

TEST_F(SessionOptionsTest, UnitNames)
{
    // An empty unit_of_weight leaves the field alone but is still mirrored, while an empty
    // weight_unit is replaced by "weight_en" in the field, the row and the mirror.
    session->unitOfWeight = "kg";
    EXPECT_EQ(LoadOne("unit_of_weight", ""), "");
    EXPECT_EQ(session->unitOfWeight, "kg");
    EXPECT_EQ(Mirrored("unit_of_weight"), "");

    EXPECT_EQ(LoadOne("weight_unit", ""), "weight_en");
    EXPECT_EQ(session->weightUnit, "weight_en");
    EXPECT_EQ(Mirrored("weight_unit"), "weight_en");
    EXPECT_EQ(LoadOne("volume_unit", "volume_cn"), "volume_cn");
    EXPECT_EQ(session->volumeUnit, "volume_cn");
}

TEST_F(SessionOptionsTest, WithoutMirrorNothingIsWrittenAndOnlyTwoRulesTouchRows)
{
    rows = Tree(R"({"items":[{"name":"fee_decimal_2","value":"9"},)"
                R"({"name":"weight_unit","value":""},{"name":"price_decimal","value":"7"},)"
                R"({"name":"money_symbol","value":"$"}]})");
    session->LoadOptions(rows->FindChild("items"), false);
    const CAPPParamItem* items = rows->FindChild("items");
    EXPECT_EQ(items->children[0]->GetChildValue("value"), "3");
    EXPECT_EQ(items->children[1]->GetChildValue("value"), "weight_en");
    // The field falls to 0 but the row keeps "7". With the mirror on, the same rule also rewrites
    // the row.
    EXPECT_EQ(items->children[2]->GetChildValue("value"), "7");
    EXPECT_EQ(session->priceDecimal, 0);
    EXPECT_EQ(session->moneySymbol, "$");
    // The query has no filter, so a row written under another company or department would show up
    // too.
    EXPECT_TRUE(Rows("select name from RZ_PARAMS_SETTING", 1).empty());
}

TEST_F(SessionOptionsTest, ResetReturnsEveryOptionToItsDefault)
{
    LoadOne("mark_not_verification", "0");
    LoadOne("wms_out_not_limit", "1");
    LoadOne("s_order_ui", "s3");
    // Stops here if the loads had no effect, since the checks after the reset would then prove
    // nothing.
    ASSERT_FALSE(session->markNotVerification);
    session->ResetOptions();
    EXPECT_TRUE(session->markNotVerification);
    EXPECT_FALSE(session->wmsOutNotLimit);
    EXPECT_EQ(session->sOrderUi, "s1");
    EXPECT_EQ(session->queryTimeRange, 31);
    EXPECT_EQ(session->unitOfVolume, "m3");
    EXPECT_EQ(session->highlightBkColor, RGB(200, 0, 0));
}

TEST_F(SessionOptionsTest, ResetReadsTheLocalDateDeltas)
{
    // These two come from the local configuration, not from option rows, and must be stored before
    // ResetOptions, which reads them. "3 days" counts as 3, and a negative number is kept.
    ASSERT_TRUE(SetConfigValue("accept_date_delta", "3 days"));
    ASSERT_TRUE(SetConfigValue("transit_date_delta", "-2"));
    session->ResetOptions();
    EXPECT_EQ(session->acceptDateDelta, 3);
    EXPECT_EQ(session->transitDateDelta, -2);
}

TEST_F(SessionOptionsTest, OfflineLoginLoadsTheMirroredRowsWithoutWriting)
{
    LoadOne("fee_decimal_2", "1");
    LoadOne("wms_to_dep", "12");
    CSession offline;
    // The mirrored rows are keyed by company and department, so both ids must be set before
    // LoadLocalOptions can find them.
    offline.companyId = "1001";
    offline.workingDepartmentId = "7";
    offline.LoadLocalOptions();
    EXPECT_EQ(offline.feeDecimal2, 1);
    EXPECT_EQ(offline.wmsToDep, "12");
}

TEST_F(SessionOptionsTest, EmptyListChangesNothing)
{
    CAPPParamItem empty;
    session->feeDecimal2 = 1;
    session->LoadOptions(&empty, true);
    EXPECT_EQ(session->feeDecimal2, 1);
}

} // namespace
