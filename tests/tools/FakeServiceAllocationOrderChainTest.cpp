// The allocation orders on the stand-in's stored records: each step of the list moves the orders
// it names and they read back so on the list, by the state it shows; a done order's stock-in is
// cancelled while the stock-in orders' own cancel goes on working; each step is refused for an
// order it may not take, all of a request or none, leaving the orders as they were.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace allocation_order_chain_test
{

using chain_replies::Listed;

// The list's own request, as the page sends it for the session's warehouse.
constexpr const char* kAllocationQuery =
    R"({"order_type":"allc","warehouse_id":"21","department_id":"12","offset":"0","rows":"40"})";

// Builds the body the step requests send. A comma goes before each entry but the first, so two ids
// give {"items":[{"id":"8101",...},{"id":"8103",...}]} and an empty list gives an empty items
// array. The ids are pasted in unescaped, so they must hold no quotes or backslashes.
std::string Orders(const std::vector<std::string>& ids)
{
    std::string json = R"({"items":[)";
    for (size_t i = 0; i < ids.size(); ++i)
        json += std::string(i > 0 ? "," : "") + R"({"id":")" + ids[i] + R"(","department_id":"12"})";
    return json + "]}";
}

// The orders the list shows in a state (as its state box asks), by id.
std::vector<std::string> ShownIn(FakeService& fake, const char* state)
{
    // Only the order type and the state are sent, with no warehouse and no page. The ids come back
    // in the order of the answer, so callers that compare them with a vector check that order too.
    return Listed(*Ask(fake, "/api/v1/wms/allc/query",
                       std::string(R"({"order_type":"allc","wms_order_state":")") + state + R"("})"),
                  "id");
}

// Asks the list afresh on each call, so a test sees what the store holds after a step and not
// merely what the step's reply said. An order off the list gives "(none)", which can't be mistaken
// for an empty field.
std::string ListedField(FakeService& fake, const char* id, const char* field)
{
    const auto listed = Ask(fake, "/api/v1/wms/allc/query", kAllocationQuery);
    const CAPPParamItem* row = RowOf(*listed, id);
    return row != nullptr ? row->GetChildValue(field) : "(none)";
}

TEST(FakeServiceAllocationOrders, EachStepMovesTheOrderAndTheListShowsItSo)
{
    FakeService fake;
    EXPECT_EQ(
        Listed(*Ask(fake, "/api/v1/wms/allc/query", kAllocationQuery), "number"),
        (std::vector<std::string>{"DB202612280001", "DB202612280002", "DB202612270005", "DB202612260003"}));
    EXPECT_EQ(ShownIn(fake, "waiting"), (std::vector<std::string>{"8101"}));
    EXPECT_EQ(ShownIn(fake, "verified"), (std::vector<std::string>{"8103"}));

    const auto verified = Ask(fake, "/api/v1/wms/allc/verify", Orders({"8101"}));
    ASSERT_EQ(verified->GetChildValue("code"), "0") << verified->ToJson();
    EXPECT_EQ(RowOf(*verified, "8101")->GetChildValue("is_verified"), "1");
    EXPECT_EQ(RowOf(*verified, "8101")->GetChildValue("number"), "DB202612280001");
    EXPECT_EQ(ListedField(fake, "8101", "is_verified"), "1");
    // 8101 now shows as verified beside 8103 and, as the later waiting list proves, no longer as
    // waiting.
    EXPECT_EQ(ShownIn(fake, "verified"), (std::vector<std::string>{"8101", "8103"}));

    // Undoing the verification of 8103 brings it back among the done orders, not the waiting ones,
    // while 8101 stays verified.
    ASSERT_EQ(Ask(fake, "/api/v1/wms/allc/unverify", Orders({"8103"}))->GetChildValue("code"), "0");
    EXPECT_EQ(ShownIn(fake, "done"), (std::vector<std::string>{"8102", "8103"}));

    // The done order's stock-in is cancelled: it waits again, and may be voided, then deleted.
    const auto cancelled = Ask(fake, "/api/v1/wms/in/unin", Orders({"8102"}));
    // The allocation order's id went to the stock-in orders' path, so that one path has to find
    // records of both kinds.
    ASSERT_EQ(cancelled->GetChildValue("code"), "0") << cancelled->ToJson();
    EXPECT_EQ(RowOf(*cancelled, "8102")->GetChildValue("wms_order_state"), "waiting");
    EXPECT_EQ(ShownIn(fake, "waiting"), (std::vector<std::string>{"8102"}));
    // Voiding comes only after the cancel, since a verified or already voided order is refused
    // this step. 8104 was voided in the sample data from the start.
    ASSERT_EQ(Ask(fake, "/api/v1/wms/allc/invalid", Orders({"8102"}))->GetChildValue("code"), "0");
    EXPECT_EQ(ShownIn(fake, "invalid"), (std::vector<std::string>{"8102", "8104"}));
    const auto deleted = Ask(fake, "/api/v1/wms/allc/delete", Orders({"8102", "8104"}));
    ASSERT_EQ(deleted->GetChildValue("code"), "0") << deleted->ToJson();
    // The reply still carries both deleted rows, marked "1", although the list asked next no
    // longer shows them.
    EXPECT_EQ(Listed(*deleted, "is_deleted"), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(Listed(*Ask(fake, "/api/v1/wms/allc/query", kAllocationQuery), "id"),
              (std::vector<std::string>{"8101", "8103"}));
    // A deleted order counts as unknown and gives 404, where one that is merely voided would give
    // 409.
    EXPECT_EQ(Ask(fake, "/api/v1/wms/allc/verify", Orders({"8104"}))->GetChildValue("code"), "404");
}

TEST(FakeServiceAllocationOrders, TheListReadsTheQueryBarsConditions)
{
    FakeService fake;
    struct Case {
        const char* name;
        std::string json;
        std::vector<std::string> ids;
    };
    // The unfiltered list is 8101, 8102, 8103, 8104, so offset 1 with 2 rows leaves 8102 and 8103.
    // The date range drops 8104 alone, and a foreign order type gives an empty list, not an error.
    const Case cases[] = {
        {"by number", R"({"order_type":"allc","number":"DB202612270005"})", {"8103"}},
        {"by customer",
         R"({"order_type":"allc","customer_name":")" + chain_replies::U8(u8"义乌小商品城") + R"("})",
         {"8103", "8104"}},
        {"made from the 27th",
         R"({"order_type":"allc","rz_start_date":"2026-12-27","rz_stop_date":"2026-12-31"})",
         {"8101", "8102", "8103"}},
        {"a page", R"({"order_type":"allc","offset":"1","rows":"2"})", {"8102", "8103"}},
        {"another order type", R"({"order_type":"in"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Listed(*Ask(fake, "/api/v1/wms/allc/query", c.json), "id"), c.ids);
    }
}

// 71001 is stocked in first because a waiting order has no stock-in to cancel. The last check
// reads allocation 8102, still done, to show that the shared cancel path moved only the record it
// was given.
TEST(FakeServiceAllocationOrders, TheStockInOrdersOwnCancelGoesOnWorking)
{
    FakeService fake;
    ASSERT_EQ(Ask(fake, "/api/v1/wms/batch/in", Orders({"71001"}))->GetChildValue("code"), "0");
    const auto cancelled = Ask(fake, "/api/v1/wms/in/unin", Orders({"71001"}));
    ASSERT_EQ(cancelled->GetChildValue("code"), "0") << cancelled->ToJson();
    const auto listed = Ask(fake, "/api/v1/wms/in/query", R"({"id":"71001"})");
    EXPECT_EQ(RowOf(*listed, "71001")->GetChildValue("wms_order_state"), "waiting");
    EXPECT_EQ(ListedField(fake, "8102", "wms_order_state"), "done");
}

// The stock-in list is read as well because one refused request names 71002, which must stay as it
// was too.
const std::vector<ShownList> kAllocationLists = {
    {"/api/v1/wms/allc/query", kAllocationQuery, {"id", "wms_order_state", "is_verified", "is_invalid"}},
    {"/api/v1/wms/in/query", R"({"id":"71002"})", {"wms_order_state"}},
};

class FakeServiceAllocationOrderRefusals : public ::testing::TestWithParam<StoreRefusal>
{
};

TEST_P(FakeServiceAllocationOrderRefusals, AreRefusedWholeLeavingTheOrdersAsTheyWere)
{
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), kAllocationLists);
}

// Where a request names two orders, one could take the step and the other can't: 8101 may be
// verified but 8103 already is. A step applied to the first before the second was checked would
// show in the lists. An empty id gives 400, an unknown one 404 and a wrong state 409.
const StoreRefusal kRefusals[] = {
    {"VerifyOfAnUnknownOrder", "/api/v1/wms/allc/verify", Orders({"8999"}), "404", "8999"},
    {"VerifyWithoutAnOrder", "/api/v1/wms/allc/verify", R"({"items":[{"id":""}]})", "400"},
    {"VerifyOfAVerifiedOrder", "/api/v1/wms/allc/verify", Orders({"8101", "8103"}), "409"},
    {"VerifyOfAVoidedOrder", "/api/v1/wms/allc/verify", Orders({"8104"}), "409"},
    {"UnverifyOfAnOrderNeverVerified", "/api/v1/wms/allc/unverify", Orders({"8103", "8101"}), "409"},
    {"VoidingAVerifiedOrder", "/api/v1/wms/allc/invalid", Orders({"8103"}), "409"},
    {"VoidingAVoidedOrder", "/api/v1/wms/allc/invalid", Orders({"8101", "8104"}), "409"},
    {"DeletingAWaitingOrder", "/api/v1/wms/allc/delete", Orders({"8104", "8101"}), "409"},
    {"DeletingAnUnknownOrderBesideAVoidedOne", "/api/v1/wms/allc/delete", Orders({"8104", "8998"}), "404",
     "8998"},
    {"StockInCancelOfAWaitingOrder", "/api/v1/wms/in/unin", Orders({"8101"}), "409"},
    {"StockInCancelOfAVerifiedOrder", "/api/v1/wms/in/unin", Orders({"8103"}), "409"},
    {"StockInCancelOfAnUnknownOrderBesideADoneOne", "/api/v1/wms/in/unin", Orders({"8102", "8997"}), "404",
     "8997"},
    {"StockInCancelOfAStockInOrderBesideAnAllocation", "/api/v1/wms/in/unin", Orders({"8102", "71002"}),
     "404", "71002"},
};

INSTANTIATE_TEST_SUITE_P(Steps, FakeServiceAllocationOrderRefusals, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<StoreRefusal>& info) {
                             // The case's name becomes part of the test's name, so it must be
                             // unique in the table and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

} // namespace allocation_order_chain_test
