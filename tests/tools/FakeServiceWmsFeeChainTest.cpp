// The warehouse fee book's dates in the stand-in's one set of books: the production and expiry
// dates 过期设置 saves are the stock row's own, so the stock lists show them; refusals change
// nothing; every new stand-in starts from the sample rows' dates.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_fee_chain_test
{

std::string Expiry(FakeService& fake, const std::string& id)
{
    const auto row = fake.RecordStore().Find(kStockRecords, id);
    return row && row->count("expiry_date") ? row->at("expiry_date") : "(none)";
}

TEST(FakeServiceWmsFeeChain, TheDatesSetOnAStockRowAreWhatTheStockListsShow)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/setGoodsExpired",
                           R"({"items":[{"id":"8101","production_date":"2026-06-30","expiry_date":"2028-06-30"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    EXPECT_EQ(Expiry(fake, "8101"), "2028-06-30");
    const auto listed = Ask(fake, "/api/queryWMSLocationStock", R"({"offset":"0","rows":"100"})");
    const CAPPParamItem* row = RowOf(*listed, "8101");
    ASSERT_NE(row, nullptr) << listed->ToJson();
    EXPECT_EQ(row->GetChildValue("expiry_date"), "2028-06-30");
    EXPECT_EQ(row->GetChildValue("production_date"), "2026-06-30");
    const auto one = Ask(fake, "/api/queryWMSStock", R"({"id":"8101"})");
    ASSERT_NE(RowOf(*one, "8101"), nullptr) << one->ToJson();
    EXPECT_EQ(RowOf(*one, "8101")->GetChildValue("expiry_date"), "2028-06-30");
}

TEST(FakeServiceWmsFeeChain, DatesForARowTheBooksDoNotHoldOrForNoRowChangeNothing)
{
    const struct {
        const char* name;
        const char* json;
        const char* code;
    } cases[] = {
        {"an unknown row", R"({"items":[{"id":"8101","expiry_date":"2030-01-01"},{"id":"8999","expiry_date":"2030-01-01"}]})",
         "404"},
        {"a row without its id", R"({"items":[{"id":"8101","expiry_date":"2030-01-01"},{"expiry_date":"2030-01-01"}]})",
         "400"},
        {"no row", R"({"items":[]})", "400"},
    };
    for (const auto& c : cases) {
        FakeService fake;
        const std::string before = Expiry(fake, "8101");
        const auto answer = Ask(fake, "/api/setGoodsExpired", c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(Expiry(fake, "8101"), before) << c.name;
    }
}

TEST(FakeServiceWmsFeeChain, EveryNewStandInStartsTheDatesFromTheSamples)
{
    std::string sample;
    {
        FakeService first;
        sample = Expiry(first, "8101");
        ASSERT_EQ(Ask(first, "/api/setGoodsExpired", R"({"items":[{"id":"8101","expiry_date":"2030-01-01"}]})")
                      ->GetChildValue("code"),
                  "0");
    }
    FakeService second;
    EXPECT_EQ(Expiry(second, "8101"), sample);
    EXPECT_NE(sample, "2030-01-01");
}

} // namespace wms_fee_chain_test
