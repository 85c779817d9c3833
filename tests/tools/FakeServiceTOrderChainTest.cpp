// The dispatcher's chain in the stand-in's one set of books: the T order saved by its editor is
// the one 订单管理 lists, a transport made of it takes it only while its leg is free, and the order
// follows its transport as 运输管理 moves it; every refusal leaves the books as they were.

#include "tests/support/FakeServiceTOrderChain.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace torder_chain_test
{

std::string Field(FakeService& fake, const StoreTable& table, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(table, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

std::string NewTOrder(FakeService& fake)
{
    const auto saved = Ask(fake, "/api/insertRZTOrder",
                           R"({"items":[{"id":"","origin_station":"杭州","dest_station":"宁波",)"
                           R"("customer_name":"宁波海润电器有限公司","RZ_T_ORDER_CARGO_LIST":[{"id":"",)"
                           R"("goods_name":"空调外机","piece":12,"weight":540}]}]})");
    EXPECT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem* items = saved->FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front()->GetChildValue("id") : "";
}

// A main-haul transport from the T-order list, carrying the orders.
std::string Dispatch(const std::string& orderId)
{
    return R"({"items":[{"id":"","t_t":"m","supplier":"顺达物流","r_freight":"100",)"
           R"("RZ_TRANSPORT_RELATE_ORDER":[{"id":"","order_id":")" +
           orderId + R"(","r_freight":"100"}]}]})";
}

size_t TransportCount(FakeService& fake)
{
    return fake.RecordStore().Query(kTransportRecords, {}).size();
}

struct RefusalCase {
    const char* name;
    const char* path;
    const char* json;
    const char* code;
};

// Each kind of refusal of the dispatcher's chain (a second dispatch of an order on its way is the
// chain test's). Samples: 88105 is a finished T order; 86101 a loaded transport, 86102 one on its
// way.
const RefusalCase kRefusals[] = {
    {"UnknownTOrder", "/api/updateRZTOrder", R"({"items":[{"id":"4711","remark":"x"}]})", "404"},
    {"FinishingAFinishedTOrder", "/api/doneRZTOrder", R"({"items":[{"id":"88105"}]})", "409"},
    {"DeletingATOrderNotInvalidated", "/api/deleteRZTOrder", R"({"items":[{"id":"88101"}]})", "409"},
    {"DispatchingAnUnknownTOrder", "/api/v1/transport/insert",
     R"({"items":[{"t_t":"m","RZ_TRANSPORT_RELATE_ORDER":[{"order_id":"4711"}]}]})", "404"},
    {"DispatchingALineWithoutItsOrder", "/api/v1/transport/insert",
     R"({"items":[{"t_t":"m","RZ_TRANSPORT_RELATE_ORDER":[{"r_freight":"5"}]}]})", "400"},
    {"UpdatingAnUnknownTransport", "/api/v1/transport/update", R"({"items":[{"id":"4711"}]})", "404"},
    {"ArrivingALoadedTransport", "/api/v1/transport/arrived", R"({"items":[{"id":"86101"}]})", "409"},
    {"DepartingADepartedTransport", "/api/v1/transport/depart", R"({"items":[{"id":"86102"}]})", "409"},
    {"ArrivingAnUnknownLine", "/api/v1/transport/order/arrived", R"({"items":[{"id":"4711"}]})", "404"},
    {"InvalidatingAnUnknownExpense", "/api/invalidRZTOrderExpense",
     R"({"items":[{"id":"77201"},{"id":"4711"}]})", "404"},
    {"DeletingAnExpenseNotInvalidated", "/api/deleteRZTOrderExpense", R"({"items":[{"id":"77201"}]})", "409"},
    {"AnExpenseWithoutItsOrder", "/api/insertRZTOrderExpense",
     R"({"items":[{"supplier":"x","r_total_fee":"5"}]})", "400"},
};

class FakeServiceTOrderRefusal : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(FakeServiceTOrderRefusal, IsInTheServicesMannerAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    FakeService fake;
    const size_t transports = TransportCount(fake);
    const auto reply = Ask(fake, c.path, c.json);
    EXPECT_EQ(reply->GetChildValue("code"), c.code);
    EXPECT_FALSE(reply->GetChildValue("msg").empty());
    // The books read as before: no order or transport made, none moved.
    EXPECT_EQ(Ask(fake, "/api/queryRZTOrder", R"({"rz_query_type":"income|cargo"})")->GetChildValue("total"),
              "14");
    EXPECT_EQ(TransportCount(fake), transports);
    EXPECT_EQ(Field(fake, kTOrderRecords, "88101", "m_state"), "");
    EXPECT_EQ(Field(fake, kTOrderRecords, "88105", "tos"), "o");
    EXPECT_EQ(Field(fake, kTransportRecords, "86101", "t_s"), "loaded");
    EXPECT_EQ(Field(fake, kTransportRecords, "86102", "t_s"), "working");
    EXPECT_EQ(Field(fake, kTOrderExpenseRecords, "77201", "is_invalid"), "0");
    EXPECT_EQ(
        Ask(fake, "/api/queryRZTOrderExpense", R"({"rz_query_type":"fee|order"})")->GetChildValue("total"),
        "13");
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeServiceTOrderRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FakeServiceTOrderChain, TheSavedOrderIsListedWithItsNumberAndItsGoodsLines)
{
    FakeService fake;
    const std::string id = NewTOrder(fake);
    ASSERT_FALSE(id.empty());
    const auto listed = Ask(fake, "/api/queryRZTOrder", R"({"rz_query_type":"income|cargo","tos":"w|d"})");
    const CAPPParamItem* row = RowOf(*listed, id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("order_number"), std::string("TO") + FakeRecordStore::kServiceDay + "0001");
    EXPECT_EQ(row->GetChildValue("tos"), "w");
    EXPECT_EQ(row->GetChildValue("dest_station"), "宁波");
    // Sent only on its goods line, the goods are the order's too.
    EXPECT_EQ(row->GetChildValue("piece"), "12");
    EXPECT_EQ(row->GetChildValue("weight"), "540");
    EXPECT_EQ(row->GetChildValue("goods_name"), "空调外机");
    const auto opened =
        Ask(fake, "/api/queryRZTOrder", R"({"rz_query_type":"fee|track|cargo","id":")" + id + R"("})");
    const CAPPParamItem* order = RowOf(*opened, id);
    ASSERT_NE(order, nullptr);
    const CAPPParamItem* lines = order->FindChild("RZ_T_ORDER_CARGO_LIST");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 1u);
    EXPECT_EQ(lines->children.front()->GetChildValue("goods_name"), "空调外机");
    EXPECT_EQ(lines->children.front()->GetChildValue("order_id"), id);
    EXPECT_FALSE(lines->children.front()->GetChildValue("id").empty());
    // 订单明细 lists the line, its order's columns beside it.
    const auto goods = Ask(fake, "/api/queryRZTOrderCargo",
                           R"({"rz_query_type":"cargo|order","order_number":")" +
                               row->GetChildValue("order_number") + R"("})");
    ASSERT_EQ(goods->FindChild("items")->children.size(), 1u);
    const CAPPParamItem& line = *goods->FindChild("items")->children.front();
    EXPECT_EQ(line.GetChildValue("goods_name"), "空调外机");
    EXPECT_EQ(line.GetChildValue("piece"), "12");
    EXPECT_EQ(line.GetChildValue("order_id"), id);
    EXPECT_EQ(line.GetChildValue("customer_name"), "宁波海润电器有限公司");
}

TEST(FakeServiceTOrderChain, AnExpenseEnteredInItsEditorIsListedUntilItIsInvalidatedAndDeleted)
{
    FakeService fake;
    const auto saved = Ask(
        fake, "/api/insertRZTOrderExpense",
        R"({"items":[{"order_id":"88101","order_number":"TO2612100101","supplier":"宁波顺达物流",)"
        R"("incurred_date":"2026-12-19","r_freight":"300","r_pickup_fee":"50.5","r_total_fee":"350.5"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    // 订单支出's list and the order's own list show it with its fields.
    for (const char* query :
         {R"({"rz_query_type":"fee|order","offset":"0","rows":"40"})", R"({"order_id":"88101"})"}) {
        const auto listed = Ask(fake, "/api/queryRZTOrderExpense", query);
        const CAPPParamItem* row = RowOf(*listed, id);
        ASSERT_NE(row, nullptr) << query;
        EXPECT_EQ(row->GetChildValue("supplier"), "宁波顺达物流");
        EXPECT_EQ(row->GetChildValue("r_pickup_fee"), "50.5");
        EXPECT_EQ(row->GetChildValue("r_total_fee"), "350.5");
        EXPECT_EQ(row->GetChildValue("incurred_date"), "2026-12-19");
    }
    EXPECT_EQ(Ask(fake, "/api/queryRZTOrderExpense", R"({"order_id":"88101"})")->GetChildValue("total"), "3");
    const std::string named = R"({"items":[{"id":")" + id + R"("}]})";
    ASSERT_EQ(Ask(fake, "/api/invalidRZTOrderExpense", named)->GetChildValue("code"), "0");
    EXPECT_EQ(Ask(fake, "/api/invalidRZTOrderExpense", named)->GetChildValue("code"), "409");
    ASSERT_EQ(Ask(fake, "/api/deleteRZTOrderExpense", named)->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZTOrderExpense", R"({"order_id":"88101"})"), id), nullptr);
}

TEST(FakeServiceTOrderChain, TheOrderFollowsItsTransportAndIsTakenOnlyWhileItsLegIsFree)
{
    FakeService fake;
    const std::string id = NewTOrder(fake);
    const auto saved = Ask(fake, "/api/v1/transport/insert", Dispatch(id));
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem* transport = saved->FindChild("items")->children.front().get();
    const std::string transportId = transport->GetChildValue("id");
    EXPECT_EQ(transport->GetChildValue("t_number"),
              std::string("YS") + FakeRecordStore::kServiceDay + "0001");
    EXPECT_EQ(transport->GetChildValue("t_s"), "working");
    // The order is on its way on the main haul, in hand, and carried by that transport.
    EXPECT_EQ(Field(fake, kTOrderRecords, id, "m_state"), "ow");
    EXPECT_EQ(Field(fake, kTOrderRecords, id, "tos"), "d");
    EXPECT_EQ(Field(fake, kTOrderRecords, id, "transport_id"), transportId);
    // 运输管理 lists it, with the order as its line.
    const auto working = Ask(fake, "/api/v1/transport/query", R"({"t_s":"working"})");
    const CAPPParamItem* row = RowOf(*working, transportId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("supplier"), "顺达物流");
    const auto lines = Ask(fake, "/api/v1/transport/order/query",
                           R"({"t_number":")" + transport->GetChildValue("t_number") + R"("})");
    ASSERT_EQ(lines->FindChild("items")->children.size(), 1u);
    EXPECT_EQ(lines->FindChild("items")->children.front()->GetChildValue("order_number"),
              Field(fake, kTOrderRecords, id, "order_number"));

    // On its way it is not free for another main haul: the second dispatch is refused whole.
    const size_t before = TransportCount(fake);
    EXPECT_EQ(Ask(fake, "/api/v1/transport/insert", Dispatch(id))->GetChildValue("code"), "409");
    EXPECT_EQ(TransportCount(fake), before);
    // The transport's editor no longer takes it as its first line either.
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZTOrder",
                         R"({"stock":"m_state","tos":"w|d","id":")" + id + R"(","rz_query_type":"fee"})"),
                    id),
              nullptr);

    // Arrived, the transport brings its line and the order with it; then the order is free again.
    const std::string named =
        R"({"items":[{"id":")" + transportId + R"(","arrived_time":"2026-12-19 17:30:00"}]})";
    ASSERT_EQ(Ask(fake, "/api/v1/transport/arrived", named)->GetChildValue("code"), "0");
    EXPECT_EQ(Field(fake, kTransportRecords, transportId, "arrived_time"), "2026-12-19 17:30:00");
    EXPECT_EQ(Field(fake, kTOrderRecords, id, "m_state"), "av");
    EXPECT_EQ(Ask(fake, "/api/v1/transport/arrived", named)->GetChildValue("code"), "409");
    ASSERT_EQ(Ask(fake, "/api/v1/transport/unarrived", named)->GetChildValue("code"), "0");
    EXPECT_EQ(Field(fake, kTOrderRecords, id, "m_state"), "ow");
    ASSERT_EQ(Ask(fake, "/api/v1/transport/arrived", named)->GetChildValue("code"), "0");
    EXPECT_EQ(Ask(fake, "/api/v1/transport/insert", Dispatch(id))->GetChildValue("code"), "0");
}

// A new main-haul transport carrying the two T orders, as the service answers its save.
std::unique_ptr<CAPPParamItem> SaveTransportOf(FakeService& fake, const std::string& first,
                                               const std::string& second)
{
    return Ask(fake, "/api/v1/transport/insert",
               R"({"items":[{"t_t":"m","RZ_TRANSPORT_RELATE_ORDER":[{"order_id":")" + first +
                   R"("},{"order_id":")" + second + R"("}]}]})");
}

// The editor saves the lines it still shows: a stored line the save leaves out is gone, and its
// T order waits again; a save of the header alone leaves the lines as they are.
TEST(FakeServiceTOrderChain, AStoredLineASaveLeavesOutIsRemoved)
{
    FakeService fake;
    const std::string first = NewTOrder(fake);
    const std::string second = NewTOrder(fake);
    const auto saved = SaveTransportOf(fake, first, second);
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem* transport = saved->FindChild("items")->children.front().get();
    const std::string id = transport->GetChildValue("id");
    const CAPPParamItem* lines = transport->FindChild("RZ_TRANSPORT_RELATE_ORDER");
    ASSERT_EQ(lines->children.size(), 2u);
    const std::string firstLine = lines->children[0]->GetChildValue("id");
    const std::string secondLine = lines->children[1]->GetChildValue("id");
    const auto header =
        Ask(fake, "/api/v1/transport/update", R"({"items":[{"id":")" + id + R"(","remark":"x"}]})");
    ASSERT_EQ(header->GetChildValue("code"), "0");
    EXPECT_EQ(
        header->FindChild("items")->children.front()->FindChild("RZ_TRANSPORT_RELATE_ORDER")->children.size(),
        2u);
    const auto updated = Ask(fake, "/api/v1/transport/update",
                             R"({"items":[{"id":")" + id + R"(","RZ_TRANSPORT_RELATE_ORDER":[{"id":")" +
                                 secondLine + R"("}]}]})");
    ASSERT_EQ(updated->GetChildValue("code"), "0");
    const CAPPParamItem* left =
        updated->FindChild("items")->children.front()->FindChild("RZ_TRANSPORT_RELATE_ORDER");
    ASSERT_EQ(left->children.size(), 1u);
    EXPECT_EQ(left->children.front()->GetChildValue("id"), secondLine);
    EXPECT_EQ(Field(fake, kTOrderRecords, first, "m_state"), "wt");
}

TEST(FakeServiceTOrderChain, ALineTakenOffOrCancelledLeavesItsOrderWaiting)
{
    FakeService fake;
    const std::string first = NewTOrder(fake);
    const std::string second = NewTOrder(fake);
    const auto saved = SaveTransportOf(fake, first, second);
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem* transport = saved->FindChild("items")->children.front().get();
    const CAPPParamItem* lines = transport->FindChild("RZ_TRANSPORT_RELATE_ORDER");
    ASSERT_EQ(lines->children.size(), 2u);
    const std::string firstLine = lines->children[0]->GetChildValue("id");
    const std::string secondLine = lines->children[1]->GetChildValue("id");
    // The first line goes at the editor's next save, which carries the line it keeps; the second
    // run is cancelled.
    const auto updated = Ask(fake, "/api/v1/transport/update",
                             R"({"items":[{"id":")" + transport->GetChildValue("id") +
                                 R"(","RZ_TRANSPORT_RELATE_ORDER":[{"id":")" + firstLine +
                                 R"(","is_deleted":"1"},{"id":")" + secondLine + R"("}]}]})");
    ASSERT_EQ(updated->GetChildValue("code"), "0");
    EXPECT_EQ(updated->FindChild("items")
                  ->children.front()
                  ->FindChild("RZ_TRANSPORT_RELATE_ORDER")
                  ->children.size(),
              1u);
    EXPECT_EQ(Field(fake, kTOrderRecords, first, "m_state"), "wt");
    EXPECT_EQ(Field(fake, kTOrderRecords, second, "m_state"), "ow");
    ASSERT_EQ(Ask(fake, "/api/v1/transport/order/cancel", R"({"items":[{"id":")" + secondLine + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(Field(fake, kTransportLineRecords, secondLine, "t_s"), "cancelled");
    EXPECT_EQ(Field(fake, kTOrderRecords, second, "m_state"), "wt");
}

// The order's change log as 修改记录 asks for it: each row as "item:old>new|op|op_name".
std::vector<std::string> ChangeLog(FakeService& fake, const std::string& id, const std::string& page = "")
{
    const auto log =
        Ask(fake, "/api/queryOpLog",
            R"({"table_name":"RZ_T_ORDER","table_id":")" + id + R"(","op_type":"update")" + page + "}");
    EXPECT_EQ(log->GetChildValue("code"), "0");
    std::vector<std::string> rows;
    if (const CAPPParamItem* items = log->FindChild("items"))
        for (const auto& row : items->children)
            rows.push_back(row->GetChildValue("item") + ":" + row->GetChildValue("old_value") + ">" +
                           row->GetChildValue("new_value") + "|" + row->GetChildValue("op") + "|" +
                           row->GetChildValue("op_name"));
    return rows;
}

TEST(FakeServiceTOrderChain, EachStepThatChangesTheOrderIsLoggedFieldByFieldAndCounted)
{
    FakeService fake;
    fake.ServeFixtures();
    const std::string id = NewTOrder(fake);
    ASSERT_FALSE(id.empty());
    // A save of what the order holds, numbers and dates written as the program writes them,
    // changes nothing: no log, no count.
    ASSERT_EQ(Ask(fake, "/api/updateRZTOrder",
                  R"({"items":[{"id":")" + id +
                      R"(","origin_station":"杭州","piece":"12.000",)"
                      R"("pickup_time":"0000-00-00 00:00:00"}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_TRUE(ChangeLog(fake, id).empty());
    EXPECT_EQ(Field(fake, kTOrderRecords, id, "update_count"), "");
    // A changed remark (sent as this file's literals are), then the audit: each a change of the
    // order, its counter's row first, with the step's name and who took it.
    const auto saved =
        Ask(fake, "/api/updateRZTOrder", R"({"items":[{"id":")" + id + R"(","remark":"改走宁波仓"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    ASSERT_NE(RowOf(*saved, id), nullptr);
    EXPECT_EQ(RowOf(*saved, id)->GetChildValue("update_count"), "1");
    ASSERT_EQ(
        Ask(fake, "/api/verifyRZTOrder", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
        "0");
    const std::string who = reinterpret_cast<const char*>(u8"王晓明");
    const std::string edit = reinterpret_cast<const char*>(u8"|修改|") + who;
    const std::string audit = reinterpret_cast<const char*>(u8"|审核|") + who;
    const std::vector<std::string> expected = {"update_count:0>1" + edit,
                                               std::string("remark:>") + "改走宁波仓" + edit,
                                               "update_count:1>2" + audit, "is_verified:>1" + audit};
    EXPECT_EQ(ChangeLog(fake, id), expected);
    EXPECT_EQ(Field(fake, kTOrderRecords, id, "update_count"), "2");
    // Paged as asked; another order's log holds none of these.
    EXPECT_EQ(ChangeLog(fake, id, R"(,"offset":"2","rows":"2")"),
              (std::vector<std::string>{expected[2], expected[3]}));
    EXPECT_TRUE(ChangeLog(fake, "88101").empty());
    // A step for a record the store does not hold is refused and logs nothing.
    EXPECT_NE(Ask(fake, "/api/verifyRZTOrder", R"({"items":[{"id":"99999"}]})")->GetChildValue("code"), "0");
    EXPECT_TRUE(ChangeLog(fake, "99999").empty());
    EXPECT_EQ(ChangeLog(fake, id).size(), expected.size());
}

} // namespace torder_chain_test
