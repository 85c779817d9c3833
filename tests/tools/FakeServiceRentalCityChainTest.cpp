// The stand-in's arrival cities, leave requests, sent messages, rentable warehouses and their
// renewals on its one set of books: what one path writes the list paths read, every new stand-in
// starts from the samples, and unknown records, missing fields and steps out of order are refused
// whole.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceCitiesLeaveSms.h"
#include "tests/support/FakeServiceRentals.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rental_city_chain_test
{

// In C++20 a u8 literal is an array of char8_t, which std::string does not take. The cast reads
// the same UTF-8 bytes as char, up to the terminating null.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Sends a real request, so a call on a writing path changes the books the later calls read, and
// the order of calls in a test matters.
std::string CodeOf(FakeService& fake, const std::string& path, const std::string& json)
{
    return Ask(fake, path, json)->GetChildValue("code");
}

// The field of the listed row of that id; "<none>" when the list has no such row.
std::string Listed(FakeService& fake, const std::string& path, const std::string& query,
                   const std::string& id, const char* field)
{
    // The row found below points into this reply, so the reply is kept in a local until the field
    // has been read.
    const auto reply = Ask(fake, path, query);
    const CAPPParamItem* row = RowOf(*reply, id);
    return row != nullptr ? row->GetChildValue(field) : std::string("<none>");
}

TEST(FakeServiceRentalCityChain, ACitySavedIsWhatTheListAndTheLookupFindAndADeletedOneIsGone)
{
    FakeService fake;
    const auto made = Ask(fake, "/api/v1/city/insert", U8(u8R"({"items":[{"name":"温州","initial":"WZ"}]})"));
    // ASSERT stops the test here on a refusal, before the next line reaches into the reply for a
    // first item.
    ASSERT_EQ(made->GetChildValue("code"), "0");
    const std::string id = made->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_FALSE(id.empty());
    // 温 is only part of 温州, so this also shows that the list matches part of a name.
    EXPECT_EQ(Listed(fake, "/api/v1/city/query", U8(u8R"({"name":"温"})"), id, "initial"), "WZ");
    // Only the id and via are sent. The initial read back next is still WZ, so an update keeps the
    // fields it is not given.
    ASSERT_EQ(CodeOf(fake, "/api/v1/city/update", R"({"items":[{"id":")" + id + R"(","via":"台州"}]})"), "0");
    EXPECT_EQ(Listed(fake, "/api/v1/city/query", R"({"id":")" + id + R"("})", id, "initial"), "WZ");
    ASSERT_EQ(CodeOf(fake, "/api/v1/city/delete", R"({"items":[{"id":")" + id + R"("}]})"), "0");
    // The query is unfiltered, so a missing row means the city was deleted and not merely narrowed
    // away.
    EXPECT_EQ(Listed(fake, "/api/v1/city/query", "{}", id, "name"), "<none>");
}

TEST(FakeServiceRentalCityChain, ALeaseRentedOutIsListedWithItsRenewalsUntilItIsStopped)
{
    FakeService fake;
    // 下沙保税二号库 (5102) is free.
    ASSERT_EQ(CodeOf(fake, "/api/rentRWarehouse",
                     U8(u8R"({"items":[{"id":"5102","lessee":"杭州联华超市","rent":"36000.00"}]})")),
              "0");
    EXPECT_EQ(Listed(fake, "/api/queryRWarehouse", R"({"state":"2"})", "5102", "lessee"),
              U8(u8"杭州联华超市"));
    // A renewal names its warehouse by rw_id, while closing it takes the renewal's own id, read
    // from this reply.
    const auto paid = Ask(fake, "/api/insertRRenew", R"({"items":[{"rw_id":"5102","rent":"18000.00"}]})");
    ASSERT_EQ(paid->GetChildValue("code"), "0");
    const std::string renewal = paid->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(Listed(fake, "/api/queryRRenew", R"({"rw_id":"5102"})", renewal, "is_closed"), "0");
    ASSERT_EQ(CodeOf(fake, "/api/closeRRenew", R"({"items":[{"id":")" + renewal + R"("}]})"), "0");
    EXPECT_EQ(Listed(fake, "/api/queryRRenew", R"({"rw_id":"5102"})", renewal, "is_closed"), "1");
    ASSERT_EQ(CodeOf(fake, "/api/unrentRWarehouse", R"({"items":[{"id":"5102"}]})"), "0");
    EXPECT_EQ(Listed(fake, "/api/queryRWarehouse", "{}", "5102", "state"), "1");
    // The warehouse itself stays listed; stopping the lease only blanks its lessee.
    EXPECT_EQ(Listed(fake, "/api/queryRWarehouse", "{}", "5102", "lessee"), "");
}

TEST(FakeServiceRentalCityChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    FakeRecordStore& store = fake.RecordStore();
    // The four tables the refused requests below could write to, each copied whole before the
    // first request is sent.
    const StoreTable* tables[] = {&kCityRecords, &kLeaveRecords, &kRentWarehouseRecords,
                                  &kRentRenewalRecords};
    std::vector<std::vector<FakeRecordStore::Record>> before;
    for (const StoreTable* table : tables)
        before.push_back(store.Query(*table, {}));
    const struct {
        const char* label;
        const char* path;
        std::string json;
        const char* code;
    } cases[] = {
        {"changing a city not held", "/api/v1/city/update", R"({"items":[{"id":"5999","name":"X"}]})", "404"},
        {"deleting a held city with one not held", "/api/v1/city/delete",
         R"({"items":[{"id":"5101"},{"id":"5999"}]})", "404"},
        {"voiding a request not held", "/api/invalid/Leave", R"({"items":[{"id":"8999"}]})", "404"},
        {"renting out a warehouse not held", "/api/rentRWarehouse",
         R"({"items":[{"id":"5999","lessee":"X"}]})", "404"},
        {"rent of a warehouse not held", "/api/insertRRenew", R"({"items":[{"rw_id":"5999"}]})", "404"},
        {"settling a renewal not held", "/api/closeRRenew", R"({"items":[{"id":"5999"}]})", "404"},
        {"a city without its name", "/api/v1/city/insert", R"({"items":[{"initial":"X"}]})", "400"},
        {"a change of no city named", "/api/v1/city/update", R"({"items":[{"name":"X"}]})", "400"},
        {"voiding nothing named", "/api/invalid/Leave", R"({"items":[]})", "400"},
        {"a lease without its lessee", "/api/rentRWarehouse", R"({"items":[{"id":"5102"}]})", "400"},
        {"rent of no warehouse", "/api/insertRRenew", R"({"items":[{"rent":"1.00"}]})", "400"},
        {"a second city of a name held", "/api/v1/city/insert", U8(u8R"({"items":[{"name":"杭州"}]})"),
         "409"},
        {"voiding an approved request with a waiting one", "/api/invalid/Leave",
         R"({"items":[{"id":"8101"},{"id":"8102"}]})", "409"},
        {"renting out a rented warehouse", "/api/rentRWarehouse", R"({"items":[{"id":"5101","lessee":"X"}]})",
         "409"},
        {"stopping the lease of a free warehouse", "/api/unrentRWarehouse", R"({"items":[{"id":"5102"}]})",
         "409"},
        {"switching on a warehouse that is on", "/api/enableRWarehouse", R"({"items":[{"id":"5101"}]})",
         "409"},
        {"settling a settled renewal with an open one", "/api/closeRRenew",
         R"({"items":[{"id":"5303"},{"id":"5301"}]})", "409"},
        {"verifying a verified renewal", "/api/verifyRRenew", R"({"items":[{"id":"5302"}]})", "409"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeOf(fake, c.path, c.json), c.code) << c.label;
    // Compared once after all the cases, row by row and in order. A difference names the table,
    // not the case that caused it.
    for (size_t i = 0; i < std::size(tables); ++i)
        EXPECT_EQ(store.Query(*tables[i], {}), before[i]) << tables[i]->name;
}

TEST(FakeServiceRentalCityChain, EveryNewStandInStartsFromTheSamples)
{
    {
        FakeService fake;
        ASSERT_EQ(CodeOf(fake, "/api/v1/city/insert", U8(u8R"({"items":[{"name":"温州"}]})")), "0");
        ASSERT_EQ(CodeOf(fake, "/api/invalid/Leave", R"({"items":[{"id":"8101"}]})"), "0");
        ASSERT_EQ(CodeOf(fake, "/api/rentRWarehouse", R"({"items":[{"id":"5102","lessee":"X"}]})"), "0");
    }
    FakeService fresh;
    const auto cities = Ask(fresh, "/api/v1/city/query", U8(u8R"({"name":"温州"})"));
    EXPECT_TRUE(cities->FindChild("items")->children.empty());
    EXPECT_EQ(Listed(fresh, "/api/queryLeave", "{}", "8101", "leave_state"), "waiting");
    EXPECT_EQ(Listed(fresh, "/api/queryRWarehouse", "{}", "5102", "state"), "1");
}

} // namespace rental_city_chain_test
