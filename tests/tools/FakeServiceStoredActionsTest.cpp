// The actions the program sends for stored records, reading only the code of the answer, change
// the records the later lists read, and are refused as the service refuses them; a stock move or
// a state change the program never sends is no path of the service.

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using store_replies::Wire;

// Sends JSON requests to a FakeService through Ask, then reads the lists again to see what the
// request left behind. Refused requests come from one table run by a parameterized test, while the
// plain tests cover accepted ones: invalidating a waybill, forgetting a remembered station and
// handing a table layout to another account. Each test body builds its own FakeService, and the
// order inside it matters, since a list shows the effect only when queried after the action.
struct ActionRefusal {
    const char* name;
    const char* path;
    const char* json;
    const char* code;
    // Goes to the same path as json. Rows that leave it out get nullptr, and the test then sends
    // no first request.
    const char* before = nullptr; // a request that succeeds first, on the same record
};

// The expected codes follow the cause: 400 when a needed field is missing, 404 when the record or
// the path is unknown, 409 when the record is already in the state asked for.
const ActionRefusal kActionRefusals[] = {
    {"InvalidatingAnUnknownWaybill", "/api/invalidRZSOrder", R"({"items":[{"id":"4711"}]})", "404"},
    {"InvalidatingWithoutAWaybill", "/api/invalidRZSOrder", R"({"items":[{"remark":"x"}]})", "400"},
    {"InvalidatingAnInvalidWaybill", "/api/invalidRZSOrder", R"({"items":[{"id":"61002"}]})", "409",
     R"({"items":[{"id":"61002"}]})"},
    {"HandingOnALayoutNeverSaved", "/api/setUITableUser",
     R"({"items":[{"code":"freight_list","ui_table_code":"ui_freight","to_user":"lina"}]})", "404"},
    {"HandingOnALayoutToNoAccount", "/api/setUITableUser", R"({"items":[{"code":"freight_list"}]})", "400"},
    {"ForgettingAnInputOfNoKind", "/api/v1/history/delete", R"({"items":[{"origin_station":"Beijing"}]})",
     "400"},
    {"AStockMoveTheProgramNeverSends", "/api/inWarehouse", R"({"id":"1"})", "404"},
    {"AStateTheProgramNeverSends", "/api/updateRZTransportOrderState", R"({"items":[{"id":"71003"}]})",
     "404"},
};

class StoredActionRefusal : public testing::TestWithParam<ActionRefusal>
{
};

TEST_P(StoredActionRefusal, IsInTheServicesMannerAndChangesNothing)
{
    const ActionRefusal& c = GetParam();
    FakeService fake;
    if (c.before != nullptr) {
        // Must succeed, or the code checked below would prove nothing: the first invalidation of
        // 61002 answers 0, and only the repeat answers 409.
        ASSERT_EQ(Ask(fake, c.path, c.before)->GetChildValue("code"), "0");
    }
    const auto reply = Ask(fake, c.path, c.json);
    EXPECT_EQ(reply->GetChildValue("code"), c.code);
    EXPECT_FALSE(reply->GetChildValue("msg").empty());
    // What the later lists read is as before: the sample waybill, the remembered station, no
    // layout of the list for the other account.
    const auto waybills = Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":"61001"})");
    // Stops the test here if the row is missing, because the next line dereferences it. 61001 is
    // read rather than 61002, which the first request of one case really does invalidate.
    ASSERT_NE(RowOf(*waybills, "61001"), nullptr);
    EXPECT_EQ(RowOf(*waybills, "61001")->GetChildValue("is_invalid"), "0");
    EXPECT_NE(RowOf(*Ask(fake, "/api/queryHistory", R"({"type":"origin_station"})"), "name", Wire("北京")),
              nullptr);
    // lina is the account named in the refused hand-on, so an empty list shows that nothing was
    // stored for it.
    const auto layouts = Ask(fake, "/api/queryUITableUser", R"({"code":"freight_list","username":"lina"})");
    EXPECT_EQ(layouts->FindChild("items")->children.size(), 0U);
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredActionRefusal, testing::ValuesIn(kActionRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FakeServiceStoredActions, AnInvalidatedWaybillIsListedInvalid)
{
    FakeService fake;
    ASSERT_EQ(Ask(fake, "/api/invalidRZSOrder", R"({"items":[{"id":"61004"}]})")->GetChildValue("code"), "0");
    const auto listed = Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":"61004"})");
    ASSERT_NE(RowOf(*listed, "61004"), nullptr);
    EXPECT_EQ(RowOf(*listed, "61004")->GetChildValue("is_invalid"), "1");
    // The request carried only the id, so the number shows that the rest of the record was kept.
    EXPECT_EQ(RowOf(*listed, "61004")->GetChildValue("number"), "HZ2612170004");
}

TEST(FakeServiceStoredActions, AForgottenStationIsNoLongerOffered)
{
    FakeService fake;
    // The station travels in a field named after its type, origin_station; the refused request in
    // the table above has that field but no type.
    const auto forgotten =
        Ask(fake, "/api/v1/history/delete",
            R"({"items":[{"order_type":"shipping","type":"origin_station","origin_station":")" +
                Wire("上海") + R"(","department_id":"7"}]})");
    EXPECT_EQ(forgotten->GetChildValue("code"), "0");
    const auto offered = Ask(fake, "/api/queryHistory", R"({"type":"origin_station"})");
    EXPECT_EQ(RowOf(*offered, "name", Wire("上海")), nullptr);
    // Another station must remain, which shows that one entry went and not the whole list.
    EXPECT_NE(RowOf(*offered, "name", Wire("北京")), nullptr);
}

TEST(FakeServiceStoredActions, AHandedOnLayoutIsTheOtherAccountsNextVersion)
{
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/updateUITableUser",
            R"({"items":[{"code":"freight_list","ui_table_code":"ui_freight","UI_TABLE_USER_ITEM":[)"
            R"({"code":"number","width":"100"},{"code":"remark","width":"120"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const std::string handOn =
        R"({"items":[{"code":"freight_list","ui_table_code":"ui_freight","to_user":"lina"}]})";
    // The same request is sent twice: the first pass must list version 1 for lina, the second
    // version 2, with the same columns both times.
    for (const char* version : {"1", "2"}) {
        ASSERT_EQ(Ask(fake, "/api/setUITableUser", handOn)->GetChildValue("code"), "0");
        const auto listed =
            Ask(fake, "/api/queryUITableUser", R"({"code":"freight_list","username":"lina"})");
        const CAPPParamItem* layout = RowOf(*listed, "username", "lina");
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->GetChildValue("version"), version);
        EXPECT_EQ(layout->GetChildValue("ui_table_code"), "ui_freight");
        const CAPPParamItem* columns = layout->FindChild("UI_TABLE_USER_ITEM");
        ASSERT_NE(columns, nullptr);
        // The count is asserted before children[1] is indexed.
        ASSERT_EQ(columns->children.size(), 2U);
        EXPECT_EQ(columns->children[1]->GetChildValue("code"), "remark");
        EXPECT_EQ(columns->children[1]->GetChildValue("width"), "120");
    }
    // The sender's own layout stays the sender's.
    const auto own = Ask(fake, "/api/queryUITableUser", R"({"code":"freight_list","username":"demo"})");
    // Still one layout after two hand-ons, so neither added a version for demo.
    EXPECT_EQ(own->FindChild("items")->children.size(), 1U);
}

} // namespace
