// The home page as the sample account first sees it: the status tiles with their counts.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

namespace
{

// Shows: after logging in as demo, the home page's status tiles show the counts of the branch's stored records
TEST(HomeWalk, StatusTilesShowTheServicesCountsAfterLogin)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        // A waybill accepted at the head office before the login joins the nine waiting there.
        FakeRecordStore& store = w.Service().RecordStore();
        const auto waybill = store.Insert(
            kWaybillRecords,
            *store_replies::NodeOf(
                {{"consignor_name", store_replies::Wire("杭州临平新材料有限公司")}, {"department_id", "7"}}));
        ASSERT_TRUE(waybill);
        ASSERT_TRUE(store.Update(kWaybillRecords, waybill->at("id"),
                                 FakeRecordStore::Record{{"shipping_order_state", "waiting"}}));
        w.LogIn();
        const FakeCall query = w.ExpectCall("/api/queryHomePage");
        EXPECT_NE(query.json.find(R"("department_id":"7")"), std::string::npos) << query.json;
        // The store's counts of the head office: waiting, on a truck, unverified waybills and
        // unverified transport orders.
        for (const char* figure : {"10", "3", "18", "7"})
            w.Expect(figure);
        const Spot label = w.Expect("单 未签");
        w.SavePng(w.Root(label.window), "home");
    });
}

} // namespace
