// The demo's books (the stand-in that scripts/run-demo starts keeps them in records.db of its
// folder): started again on the same file it holds what it held, and 运单管理's count changes
// only when a waybill is made, whatever pages the user looked at in between.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/TempDir.h"
#include "tests/tools/AskStandIn.h"

#include "src/dates/DateTime.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

// 运单管理 as the demo account opens it: the head office's waybills of the last days in its
// warehouse; the count the page shows.
int WaybillPageCount(FakeService& fake)
{
    const auto listed = Ask(fake, "/api/queryRZSOrder",
                            R"({"department_id":"7","warehouse_id":"301","rz_start_date":")" +
                                GetDateAfterDays(-30) + R"( 00:00:00","rz_stop_date":")" +
                                GetDateAfterDays(0) + R"( 23:59:59","offset":"0","rows":"100"})");
    return std::atoi(listed->GetChildValue("total").c_str());
}

// How many records each table of the books holds.
std::map<std::string, int> RecordsPerTable(FakeService& fake)
{
    std::map<std::string, int> counts;
    for (const std::string& name : fake.RecordStore().TableNames()) {
        const StoreTable table = {name.c_str(), "record"};
        int total = 0;
        (void)fake.RecordStore().Query(table, {}, 0, 1, &total);
        counts[name] = total;
    }
    return counts;
}

TEST(DemoBooks, AStartOnTheKeptBooksAddsNoRecord)
{
    TempDir folder;
    const std::string books = folder.File("records.db");
    std::map<std::string, int> held;
    {
        FakeService first(books);
        held = RecordsPerTable(first);
    }
    for (int start = 2; start <= 3; ++start) {
        FakeService again(books);
        const std::map<std::string, int> now = RecordsPerTable(again);
        for (const auto& [table, count] : held) {
            const auto found = now.find(table);
            EXPECT_EQ(found != now.end() ? found->second : -1, count) << table << " at start " << start;
        }
    }
}

TEST(DemoBooks, TheWaybillPageCountsOnlyTheWaybillsMade)
{
    TempDir folder;
    const std::string books = folder.File("records.db");
    int first = 0;
    {
        FakeService fake(books);
        first = WaybillPageCount(fake);
        ASSERT_GT(first, 0);
        // 查货 finds waybills of every branch, and a waybill opened by its number shows it: neither
        // makes one.
        EXPECT_EQ(Ask(fake, "/api/queryRZShippingOrder", R"({"number":"HZ26","offset":"0","rows":"50"})")
                      ->GetChildValue("code"),
                  "0");
        EXPECT_EQ(WaybillPageCount(fake), first);
        (void)Ask(fake, "/api/queryRZSOrder", R"({"number":"HZ2612160001"})");
        EXPECT_EQ(WaybillPageCount(fake), first);
    }
    {
        FakeService again(books);
        EXPECT_EQ(WaybillPageCount(again), first);
        // A waybill of the day entered at 开单: one more.
        const auto saved =
            Ask(again, "/api/insertRZSOrder",
                R"({"items":[{"consignor_name":"Hangzhou Textiles","consignee_name":"Ningbo Mart",)"
                R"("department_id":"7","warehouse_id":"301","accept_date":")" +
                    GetDateAfterDays(0) + R"( 09:00:00"}]})");
        ASSERT_EQ(saved->GetChildValue("code"), "0");
        EXPECT_EQ(WaybillPageCount(again), first + 1);
    }
    FakeService third(books);
    EXPECT_EQ(WaybillPageCount(third), first + 1);
}

// A person's name is two or three characters (UTF-8: three bytes each); a company's is longer.
bool NamesAPerson(const std::string& name)
{
    return !name.empty() && name.size() <= 9;
}

// 运单管理 of the demo: each waybill names the consignee's company under 收货单位 and, where it
// names one, the person to ask for under 收货联系人.
TEST(DemoBooks, TheWaybillPageNamesACompanyUnderTheConsigneeAndAPersonUnderItsContact)
{
    TempDir folder;
    FakeService fake(folder.File("records.db"));
    const auto listed = Ask(fake, "/api/queryRZSOrder",
                            R"({"department_id":"7","warehouse_id":"301","offset":"0","rows":"200"})");
    const CAPPParamItem* items = listed->FindChild("items");
    ASSERT_TRUE(items != nullptr && !items->children.empty());
    for (const auto& waybill : items->children) {
        const std::string number = waybill->GetChildValue("number");
        const std::string consignee = waybill->GetChildValue("consignee_name");
        const std::string contact = waybill->GetChildValue("consignee_contact");
        EXPECT_FALSE(NamesAPerson(consignee)) << number << " 收货单位 " << consignee;
        EXPECT_FALSE(!contact.empty() && !NamesAPerson(contact)) << number << " 收货联系人 " << contact;
    }
}

// The demo's stand-in keeps the machine's calendar: what it records today is numbered today, the
// prefix, the day (yymmdd) and the day's serial, as the day's records are dated.
TEST(DemoBooks, AWaybillMadeOnTheDemosDayCarriesThatDayInItsNumber)
{
    TempDir folder;
    FakeService fake(folder.File("records.db"));
    fake.RecordStore().NumberOnTheClocksDay();
    const std::string today = GetDateAfterDays(0);
    const auto saved =
        Ask(fake, "/api/insertRZSOrder",
            R"({"items":[{"consignor_name":"Hangzhou Textiles","consignee_name":"Ningbo Mart",)"
            R"("department_id":"7","accept_date":")" +
                today + R"( 09:00:00"}]})");
    const CAPPParamItem* items = saved->FindChild("items");
    ASSERT_TRUE(items != nullptr && items->children.size() == 1) << saved->ToJson();
    const std::string day = today.substr(2, 2) + today.substr(5, 2) + today.substr(8, 2);
    EXPECT_EQ(items->children.front()->GetChildValue("number"), "HZ" + day + "0001");
}

} // namespace
