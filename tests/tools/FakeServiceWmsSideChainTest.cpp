// The warehouse side records in the stand-in's one set of books: front warehouses, pallet
// operations, the stock orders 进出库费 verifies and closes, sorting orders and picking waves are
// kept as requests leave them and read back by every list; a request naming a record the store does not hold,
// lacking a field the record needs or out of order is refused, and changes nothing.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFrontWarehouses.h"
#include "tests/support/FakeServiceSorting.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wms_side_chain_test
{

// Builds the body for commands that name records only by id, in the order given: Ids({"503",
// "501"}) gives {"items":[{"id":"503"},{"id":"501"}]}, and an empty list gives {"items":[]}. The
// ids are pasted in without JSON escaping, so pass plain ones.
std::string Ids(const std::vector<std::string>& ids)
{
    // The text ends in '[' only until the first id is added and in '}' after that, which is how
    // the loop decides whether a comma is due.
    std::string json = R"({"items":[)";
    for (const std::string& id : ids)
        json += (json.back() == '[' ? "" : ",") + std::string(R"({"id":")") + id + R"("})";
    return json + "]}";
}

// A field of the listed record of that id; "(none)" when the list shows no such record.
std::string Listed(FakeService& fake, const std::string& path, const std::string& id, const char* field)
{
    // A single page of 100 rows is read, so a record listed beyond it would come back as "(none)"
    // too.
    const auto reply = Ask(fake, path, R"({"offset":"0","rows":"100"})");
    // The row points into the reply, which therefore has to stay alive until the field is read.
    const CAPPParamItem* row = RowOf(*reply, id);
    return row != nullptr ? row->GetChildValue(field) : "(none)";
}

TEST(FakeServiceWmsSideChain, AFrontWarehouseSavedIsListedAndItsCodeKeptOnce)
{
    FakeService fake;
    // The wire carries UTF-8.
    const auto saved =
        Ask(fake, "/api/insertWMSFront",
            reinterpret_cast<const char*>(
                u8R"({"items":[{"id":"","front_number":"QZ009","front_name":"九堡前置仓","head":"赵云"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    // The request sent an empty id, so the one the service assigned has to be taken from its
    // answer.
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(Listed(fake, "/api/queryWMSFront", id, "front_number"), "QZ009");
    EXPECT_EQ(Listed(fake, "/api/queryWMSFront", id, "head"), reinterpret_cast<const char*>(u8"赵云"));

    const auto again =
        Ask(fake, "/api/insertWMSFront", R"({"items":[{"front_number":"QZ009","front_name":"x"}]})");
    EXPECT_NE(again->GetChildValue("code"), "0");
    EXPECT_EQ(WmsFrontRows(fake.RecordStore()).size(), 5u);
}

TEST(FakeServiceWmsSideChain, ASortingOrderSavedIsNumberedKeepsItsLinesAndMovesThroughItsStates)
{
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/insertWMSSorting",
            R"({"items":[{"id":"","warehouse_id":"301","customer_id":"3001","sorting_count":"30",)"
            R"("sorting_rate":"1.5","WMS_ORDER_OUT_GOODS_LIST":[{"number":"HD-DT150","quantity":"3"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* order = saved->FindChild("items")->children.front().get();
    const std::string id = order->GetChildValue("id");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the number begins with FJ.
    EXPECT_EQ(order->GetChildValue("note_number").rfind("FJ", 0), 0u) << order->ToJson();
    EXPECT_EQ(order->GetChildValue("wms_order_state"), "waiting");
    // The goods line went in nested inside the order; here it is read through the separate line
    // list, by the id the order was given.
    const auto lines = Ask(fake, "/api/queryWMSSortingOutList", R"({"wms_order_id":")" + id + R"("})");
    ASSERT_EQ(lines->FindChild("items")->children.size(), 1u) << lines->ToJson();
    EXPECT_EQ(lines->FindChild("items")->children.front()->GetChildValue("quantity"), "3");

    ASSERT_EQ(Ask(fake, "/api/doneWMSSorting", Ids({id}))->GetChildValue("code"), "0");
    const auto charged = Ask(fake, "/api/v1/wms/sorting/charge/calc", Ids({id}));
    ASSERT_EQ(charged->GetChildValue("code"), "0") << charged->ToJson();
    // What was sorted at the order's rate.
    EXPECT_EQ(SortingOrderRow(fake.RecordStore(), id)["r_total_fee"], "45.00");
    // The order's 30 sorted at 1.5 made the 45.00 above; the line's quantity of 3 would have made
    // 4.50. Charging leaves the order in the state the done step gave it.
    EXPECT_EQ(Listed(fake, "/api/queryWMSSorting", id, "wms_order_state"), "done");
}

TEST(FakeServiceWmsSideChain, AWaveBuiltIsListedItsLinesFollowItsStepsAndItsOrdersJoinNoOther)
{
    FakeService fake;
    // Kept in a variable because the identical request is sent twice: the first builds the wave,
    // the second meets orders that already belong to one.
    const std::string build = R"({"items":[{"warehouse_id":"21","department_id":"12",)"
                              R"("WMS_E_ORDER":[{"id":"97001"},{"id":"97002"}]}]})";
    const auto built = Ask(fake, "/api/insertWMSWave", build);
    ASSERT_EQ(built->GetChildValue("code"), "0") << built->ToJson();
    const std::string id = built->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(Listed(fake, "/api/queryWMSWave", id, "wvs"), "w");
    // Both orders are in the wave just built, so the repeat is a conflict and not a second wave.
    EXPECT_EQ(Ask(fake, "/api/insertWMSWave", build)->GetChildValue("code"), "409");

    ASSERT_EQ(Ask(fake, "/api/doWMSWave", Ids({id}))->GetChildValue("code"), "0");
    const auto lines = Ask(fake, "/api/queryWMSWaveGoods", R"({"wave_id":")" + id + R"("})");
    // Without this check an empty list would let the loop below pass having compared nothing.
    ASSERT_FALSE(lines->FindChild("items")->children.empty()) << lines->ToJson();
    for (const auto& line : lines->FindChild("items")->children)
        EXPECT_EQ(line->GetChildValue("p_quantity"), line->GetChildValue("quantity"));
    EXPECT_EQ(Listed(fake, "/api/queryWMSWave", id, "wvs"), "e");
}

TEST(FakeServiceWmsSideChain, RefusedRequestsChangeNothing)
{
    // The body is a std::string because Ids returns a temporary; a const char* into it would
    // dangle once the table is built.
    struct Case {
        const char* what;
        const char* path;
        std::string json;
        const char* code;
    };
    // Where a case names two records, the first is mostly one the step would accept and the second
    // the one that refuses it. Verifying 71002 and 71016 fails on 71016, so a handler that wrote
    // as it went would already have changed 71002. That is why the checks in the loop read the
    // first records as well.
    const Case cases[] = {
        {"an unknown front warehouse saved", "/api/updateWMSFront",
         R"({"items":[{"id":"599","front_number":"QZ099","front_name":"x"}]})", "404"},
        {"a front warehouse without its name", "/api/insertWMSFront",
         R"({"items":[{"front_number":"QZ099"}]})", "400"},
        {"an enabled front warehouse deleted", "/api/deleteWMSFront", Ids({"503", "501"}), "409"},
        {"an unknown pallet operation invalidated", "/api/invalidWMSPalletOp", Ids({"7999"}), "404"},
        {"an invalidated pallet operation invalidated", "/api/invalidWMSPalletOp", Ids({"7101", "7104"}),
         "409"},
        {"an unknown stock order verified", "/api/v1/wms/order/verify", Ids({"79999"}), "404"},
        {"a verified stock order verified again", "/api/v1/wms/order/verify", Ids({"71002", "71016"}), "409"},
        {"a closed stock order closed again", "/api/v1/wms/order/close", Ids({"72002", "72016"}), "409"},
        {"an unverified stock order's verification taken back", "/api/v1/wms/order/unverify",
         Ids({"71016", "72002"}), "409"},
        {"an unknown sorting order saved", "/api/updateWMSSorting", R"({"items":[{"id":"9999"}]})", "404"},
        {"no sorting order named", "/api/doneWMSSorting", R"({"items":[]})", "400"},
        {"a verified sorting order reopened", "/api/undoneWMSSorting", Ids({"9102", "9103"}), "409"},
        {"a valid sorting order deleted", "/api/deleteWMSSorting", Ids({"9104", "9101"}), "409"},
        {"a wave without warehouse", "/api/insertWMSWave", R"({"items":[{"WMS_E_ORDER":[{"id":"97001"}]}]})",
         "400"},
        {"the lines of an unknown wave", "/api/queryWMSWaveGoods", R"({"wave_id":"96999"})", "404"},
        {"an executing wave executed", "/api/doWMSWave", Ids({"96101", "96102"}), "409"},
        {"an invalidated wave executed", "/api/doWMSWave", Ids({"96107"}), "409"},
        {"a valid wave deleted", "/api/deleteWMSWave", Ids({"96107", "96101"}), "409"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        FakeService fake;
        const auto reply = Ask(fake, test.path, test.json);
        EXPECT_EQ(reply->GetChildValue("code"), test.code) << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty());
        EXPECT_EQ(WmsFrontRows(fake.RecordStore()).size(), 4u);
        EXPECT_EQ(WmsPalletOpRows(fake.RecordStore()).front()["is_invalid"], "0");
        // The field is returned by value, because the record Find hands back is a temporary. The
        // id must exist in the table and the record must hold the field, since neither is checked
        // before use.
        const auto flag = [&](const StoreTable& orders, const char* id, const char* name) {
            return fake.RecordStore().Find(orders, id)->at(name);
        };
        // 71002 comes first in the repeated verify, so it would read "1" if the request had been
        // applied in part.
        EXPECT_EQ(flag(kStockInOrderRecords, "71002", "is_verified"), "0");
        EXPECT_EQ(flag(kStockInOrderRecords, "71016", "is_verified"), "1");
        EXPECT_EQ(flag(kStockOutOrderRecords, "72002", "is_closed"), "0");
        EXPECT_EQ(flag(kStockOutOrderRecords, "72016", "is_closed"), "1");
        // 9102 comes before the verified 9103 in the reopening case and must still be done.
        EXPECT_EQ(SortingOrderRow(fake.RecordStore(), "9102")["wms_order_state"], "done");
        EXPECT_FALSE(SortingOrderRow(fake.RecordStore(), "9104").empty());
        // 96101 is named first in the executing case; had it been started before 96102 refused the
        // request, it would read "e".
        EXPECT_EQ(Listed(fake, "/api/queryWMSWave", "96101", "wvs"), "w");
        // 96107 is named first in the wave deletion; had it been removed before 96101 was refused,
        // this would read "(none)".
        EXPECT_EQ(Listed(fake, "/api/queryWMSWave", "96107", "is_invalid"), "1");
        EXPECT_EQ(fake.RecordStore().Query(kWmsWaveStates, {}).size(), 9u);
    }
}

} // namespace wms_side_chain_test
