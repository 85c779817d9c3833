// The order tasks (发包) in the stand-in's one set of books: a task saved by its editor carries T
// orders the store holds, gets its number, shows in 发包记录 with its orders and fees added up,
// moves only as its steps allow, and its orders follow it; every refusal leaves the books as
// they were.

#include "tests/support/FakeServiceOrderTaskChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace order_task_chain_test
{

std::string Field(FakeService& fake, const StoreTable& table, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(table, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

const CAPPParamItem* First(const CAPPParamItem& reply)
{
    const CAPPParamItem* items = reply.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

std::vector<std::string> Ids(const CAPPParamItem& reply, const char* field = "id")
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue(field));
    return ids;
}

// A main-haul task of 顺达物流 carrying the T orders, the freight 100 on the form, the lines'
// shares and an other fee of 30 on the first.
std::string NewTask(const std::vector<std::string>& orders, const std::string& freight = "100")
{
    std::string lines;
    for (size_t i = 0; i < orders.size(); ++i)
        lines += std::string(i > 0 ? "," : "") + R"({"order_id":")" + orders[i] +
                 R"(","r_piece":"10","r_weight":"1.5",)" + R"("r_freight":"50","r_other_fee":")" +
                 (i == 0 ? "30" : "") + R"(","iseq":")" + std::to_string(i + 1) + R"("})";
    // As the editor sends a new task: its id, number and state empty.
    return R"({"items":[{"id":"","t_number":"","t_s":"","t_t":"m","b_t":"l","supplier":"顺达物流",)"
           R"("making_time":"2026-12-19 09:00:00","r_total_fee":"0.0",)"
           R"("r_freight":")" +
           freight + R"(","r_other_fee":"30","RZ_T_ORDER_TASK":[)" + lines + "]}]}";
}

size_t TaskCount(FakeService& fake)
{
    return fake.RecordStore().Query(kOrderTaskRecords, {}).size();
}

TEST(FakeServiceOrderTaskChain, TheStockOfTheLegIsTheAcceptedOrdersNoRunHolds)
{
    FakeService fake;
    const auto stock =
        Ask(fake, "/api/queryRZTOrder",
            R"({"rz_query_type":"change_id","m_state":"stock","b_t":"l","supplier":"顺达物流",)"
            R"("tos":"w|d","strict":"1","offset":"0","rows":"40"})");
    // 88103 is not accepted yet, 88104-88106 and 88113-88114 have left or are on a truck, 88107
    // is a transport's, 88111 invalidated, 88112 a draft.
    EXPECT_EQ(Ids(*stock), (std::vector<std::string>{"88101", "88102", "88108", "88109", "88110"}));
    // Taken by a task, the order is stock of that leg no more.
    ASSERT_EQ(Ask(fake, "/api/v1/OrderTask/insert", NewTask({"88101"}))->GetChildValue("code"), "0");
    const auto after = Ask(fake, "/api/queryRZTOrder",
                           R"({"rz_query_type":"change_id","m_state":"stock","tos":"w|d","rows":"40"})");
    EXPECT_EQ(Ids(*after), (std::vector<std::string>{"88102", "88108", "88109", "88110"}));
}

TEST(FakeServiceOrderTaskChain, TheSavedTaskIsNumberedListedWithItsOrdersAndItsFeesAddUp)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/v1/OrderTask/insert", NewTask({"88101", "88102"}));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->GetChildValue("msg");
    const CAPPParamItem* task = First(*saved);
    ASSERT_NE(task, nullptr);
    const std::string id = task->GetChildValue("id");
    EXPECT_EQ(task->GetChildValue("t_number"), std::string("FB") + FakeRecordStore::kServiceDay + "0001");
    EXPECT_EQ(task->GetChildValue("t_s"), "working");
    // The lines come back as the T orders they carry, with ids of their own.
    const CAPPParamItem* lines = task->FindChild("RZ_T_ORDER");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 2u);
    EXPECT_EQ(lines->children[0]->GetChildValue("order_number"), "TO2612100101");
    EXPECT_EQ(lines->children[0]->GetChildValue("r_freight"), "50");
    EXPECT_EQ(lines->children[1]->GetChildValue("order_id"), "88102");
    EXPECT_EQ(lines->children[0]->GetChildValue("id"), id + "01");
    EXPECT_EQ(lines->children[1]->GetChildValue("id"), id + "02");

    // 发包记录 lists it after the samples: its orders, their sums and the fees added up.
    const auto listed =
        Ask(fake, "/api/v1/OrderTask/query", R"({"rz_query_type":"order|fee","offset":"0","rows":"40"})");
    EXPECT_EQ(listed->GetChildValue("total"), "9");
    const CAPPParamItem* row = listed->FindChild("items")->FindChildWhere("id", id);
    ASSERT_NE(row, nullptr);
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"order_number", "TO2612100101,TO2612100102"},
        {"supplier", "顺达物流"},
        {"r_piece", "20"},
        {"r_weight", "3"},
        {"r_freight", "100"},
        {"r_other_fee", "30"},
        {"r_total_fee", "130"},
        {"t_s", "working"}};
    for (const auto& [field, value] : shown)
        EXPECT_EQ(row->GetChildValue(field), value) << field;
    // A form without its fees takes the lines'.
    const auto bare =
        Ask(fake, "/api/v1/OrderTask/insert",
            R"({"items":[{"t_t":"m","supplier":"顺达物流","RZ_T_ORDER_TASK":[{"order_id":"88108",)"
            R"("r_freight":"40.5","r_other_fee":"9.5"},{"order_id":"88109","r_freight":"60"}]}]})");
    ASSERT_EQ(bare->GetChildValue("code"), "0");
    const std::string bareId = First(*bare)->GetChildValue("id");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, bareId, "r_freight"), "100.5");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, bareId, "r_total_fee"), "110");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, bareId, "t_number"),
              std::string("FB") + FakeRecordStore::kServiceDay + "0002");

    // The T orders are on their way on the main haul, in hand.
    EXPECT_EQ(Field(fake, kTOrderRecords, "88101", "m_state"), "ow");
    EXPECT_EQ(Field(fake, kTOrderRecords, "88101", "tos"), "d");
    // Read back by id, as the editor reloads it.
    const auto opened =
        Ask(fake, "/api/v1/OrderTask/query", R"({"rz_query_type":"goods|order|fee","id":")" + id + R"("})");
    ASSERT_NE(First(*opened), nullptr);
    EXPECT_EQ(First(*opened)->FindChild("RZ_T_ORDER")->children.size(), 2u);
}

TEST(FakeServiceOrderTaskChain, TheOrdersFollowTheTaskAndALineTakenOffWaitsAgain)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/v1/OrderTask/insert", NewTask({"88101", "88102"}));
    const std::string id = First(*saved)->GetChildValue("id");
    const std::string named = R"({"items":[{"id":")" + id + R"(","arrived_time":"2026-12-19 17:30:00"}]})";
    ASSERT_EQ(Ask(fake, "/api/v1/OrderTask/arrived", named)->GetChildValue("code"), "0");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, id, "t_s"), "arrived");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, id, "arrived_time"), "2026-12-19 17:30:00");
    EXPECT_EQ(Field(fake, kTOrderRecords, "88102", "m_state"), "av");
    ASSERT_EQ(Ask(fake, "/api/v1/OrderTask/unarrived", named)->GetChildValue("code"), "0");
    EXPECT_EQ(Field(fake, kTOrderRecords, "88102", "m_state"), "ow");

    // The editor saves again without the second line: it is taken off and its order waits.
    const std::string update = R"({"items":[{"id":")" + id +
                               R"(","supplier":"顺达物流","RZ_T_ORDER_TASK":[{"id":")" + id +
                               R"(01","order_id":"88101","r_freight":"100"}]}]})";
    const auto updated = Ask(fake, "/api/v1/OrderTask/update", update);
    ASSERT_EQ(updated->GetChildValue("code"), "0") << updated->GetChildValue("msg");
    EXPECT_EQ(First(*updated)->FindChild("RZ_T_ORDER")->children.size(), 1u);
    EXPECT_EQ(Field(fake, kTOrderRecords, "88102", "m_state"), "wt");
    EXPECT_EQ(Field(fake, kTOrderRecords, "88101", "m_state"), "ow");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, id, "order_number"), "TO2612100101");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, id, "t_number"),
              std::string("FB") + FakeRecordStore::kServiceDay + "0001");

    // Cancelled, the task leaves its order waiting; invalidated, it may be deleted.
    ASSERT_EQ(Ask(fake, "/api/v1/OrderTask/cancel", named)->GetChildValue("code"), "0");
    EXPECT_EQ(Field(fake, kTOrderRecords, "88101", "m_state"), "wt");
    ASSERT_EQ(Ask(fake, "/api/v1/OrderTask/invalid", named)->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/v1/OrderTask/delete", named)->GetChildValue("code"), "0");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, id, "t_s"), "(none)");
}

TEST(FakeServiceOrderTaskChain, AnOrderATaskCarriesIsNoTransportsAndATransportsNoTasks)
{
    FakeService fake;
    const auto task = Ask(fake, "/api/v1/OrderTask/insert", NewTask({"88101"}));
    ASSERT_EQ(task->GetChildValue("code"), "0");
    const size_t transports = fake.RecordStore().Query(kTransportRecords, {}).size();
    const auto dispatched = Ask(
        fake, "/api/v1/transport/insert",
        R"({"items":[{"t_t":"m","supplier":"顺达物流","RZ_TRANSPORT_RELATE_ORDER":[{"order_id":"88101"}]}]})");
    EXPECT_EQ(dispatched->GetChildValue("code"), "409");
    EXPECT_EQ(fake.RecordStore().Query(kTransportRecords, {}).size(), transports);
    // Dispatched on its main haul first, the order is refused to a task there.
    ASSERT_EQ(
        Ask(fake, "/api/v1/transport/insert",
            R"({"items":[{"t_t":"m","supplier":"顺达物流","RZ_TRANSPORT_RELATE_ORDER":[{"order_id":"88102"}]}]})")
            ->GetChildValue("code"),
        "0");
    EXPECT_EQ(Ask(fake, "/api/v1/OrderTask/insert", NewTask({"88102"}))->GetChildValue("code"), "409");
    // Cancelled, the task lets the order go on a transport.
    const std::string named = R"({"items":[{"id":")" + First(*task)->GetChildValue("id") + R"("}]})";
    ASSERT_EQ(Ask(fake, "/api/v1/OrderTask/cancel", named)->GetChildValue("code"), "0");
    EXPECT_EQ(
        Ask(fake, "/api/v1/transport/insert",
            R"({"items":[{"t_t":"m","supplier":"顺达物流","RZ_TRANSPORT_RELATE_ORDER":[{"order_id":"88101"}]}]})")
            ->GetChildValue("code"),
        "0");
}

TEST(FakeServiceOrderTaskChain, FeesTypedIntoTheListAreKeptAndAddedUpAgain)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/v1/OrderTask/fee/update",
                           R"({"items":[{"id":"57002","r_freight":"1300","r_pickup_fee":"20"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, "57002", "r_freight"), "1300");
    // 1300 freight, 20 pickup and the sample's 50 other fee.
    EXPECT_EQ(Field(fake, kOrderTaskRecords, "57002", "r_total_fee"), "1370");
    EXPECT_EQ(First(*saved)->GetChildValue("r_total_fee"), "1370");
}

// A saved task pays its supplier through the expense the service books for it on its first T
// order, which 订单支出 and the task's double click read; a fee typed on 发包记录 reaches it.
TEST(FakeServiceOrderTasks, ASavedTaskBooksItsSuppliersExpenseAndItsFeesReachIt)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/v1/OrderTask/insert", NewTask({"88102", "88101"}));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string task = First(*saved)->GetChildValue("id");
    const std::string expense = First(*saved)->GetChildValue("order_expense_id");
    ASSERT_FALSE(expense.empty()) << saved->ToJson();
    const auto listed = Ask(fake, "/api/queryRZTOrderExpense", R"({"id":")" + expense + R"("})");
    ASSERT_EQ(Ids(*listed), std::vector<std::string>{expense}) << listed->ToJson();
    for (const auto& [name, value] :
         {std::pair{"order_id", "88102"}, std::pair{"order_number", "TO2612100102"},
          std::pair{"supplier", "顺达物流"}, std::pair{"r_freight", "100"}, std::pair{"r_other_fee", "30"},
          std::pair{"r_total_fee", "130"}, std::pair{"incurred_date", "2026-12-19"}})
        EXPECT_EQ(Field(fake, kTOrderExpenseRecords, expense, name), value) << name;

    ASSERT_EQ(
        Ask(fake, "/api/v1/OrderTask/fee/update", R"({"items":[{"id":")" + task + R"(","r_freight":"250"}]})")
            ->GetChildValue("code"),
        "0");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, task, "order_expense_id"), expense)
        << "the task keeps its expense";
    const auto again = Ask(fake, "/api/queryRZTOrderExpense", R"({"id":")" + expense + R"("})");
    EXPECT_EQ(First(*again)->GetChildValue("r_freight"), "250");
    EXPECT_EQ(First(*again)->GetChildValue("r_total_fee"), "280");
}

struct RefusalCase {
    const char* name;
    const char* path;
    const char* json;
    const char* code;
};

// One case per kind: an unknown record, a missing field, a step out of order. Samples: 57001 is
// loaded, 57002 on its way, 57005 arrived; T order 88104 has arrived on its main haul and 88107
// is taken by a transport (not stock, but not carried on this leg now: it may be added).
const RefusalCase kRefusals[] = {
    {"UnknownTask", "/api/v1/OrderTask/update", R"({"items":[{"id":"4711","supplier":"x"}]})", "404"},
    {"DepartingAnUnknownTask", "/api/v1/OrderTask/depart", R"({"items":[{"id":"4711"}]})", "404"},
    {"FeesOfAnUnknownTask", "/api/v1/OrderTask/fee/update", R"({"items":[{"id":"4711","r_freight":"5"}]})",
     "404"},
    {"FeesNamingNoTask", "/api/v1/OrderTask/fee/update", R"({"items":[{"r_freight":"5"}]})", "400"},
    {"UnknownTOrder", "/api/v1/OrderTask/insert",
     R"({"items":[{"t_t":"m","supplier":"顺达物流","RZ_T_ORDER_TASK":[{"order_id":"4711"}]}]})", "404"},
    {"UnknownLine", "/api/v1/OrderTask/update",
     R"({"items":[{"id":"57001","supplier":"顺达物流","RZ_T_ORDER_TASK":[{"id":"4711","order_id":"88101"}]}]})",
     "404"},
    {"TaskWithoutItems", "/api/v1/OrderTask/insert", R"({"t_t":"m"})", "400"},
    {"LineWithoutItsOrder", "/api/v1/OrderTask/insert",
     R"({"items":[{"t_t":"m","supplier":"顺达物流","RZ_T_ORDER_TASK":[{"r_freight":"5"}]}]})", "400"},
    {"AnOrderTwiceInOneTask", "/api/v1/OrderTask/insert",
     R"({"items":[{"t_t":"m","supplier":"顺达物流","RZ_T_ORDER_TASK":[{"order_id":"88101"},{"order_id":"88101"}]}]})",
     "409"},
    {"ArrivingALoadedTask", "/api/v1/OrderTask/arrived", R"({"items":[{"id":"57001"}]})", "409"},
    {"DepartingADepartedTask", "/api/v1/OrderTask/depart", R"({"items":[{"id":"57002"},{"id":"57001"}]})",
     "409"},
    {"CancellingAnArrivedTask", "/api/v1/OrderTask/cancel", R"({"items":[{"id":"57005"}]})", "409"},
    {"DeletingATaskNotInvalidated", "/api/v1/OrderTask/delete", R"({"items":[{"id":"57002"}]})", "409"},
    {"TakingAnOrderOnItsWay", "/api/v1/OrderTask/insert",
     R"({"items":[{"t_t":"m","supplier":"顺达物流","RZ_T_ORDER_TASK":[{"order_id":"88107"},{"order_id":"88113"}]}]})",
     "409"},
};

class FakeServiceOrderTaskRefusal : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(FakeServiceOrderTaskRefusal, IsInTheServicesMannerAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    FakeService fake;
    const size_t tasks = TaskCount(fake);
    const auto reply = Ask(fake, c.path, c.json);
    EXPECT_EQ(reply->GetChildValue("code"), c.code);
    EXPECT_FALSE(reply->GetChildValue("msg").empty());
    // The books read as before: no task made, none moved, no T order taken.
    EXPECT_EQ(TaskCount(fake), tasks);
    EXPECT_EQ(Field(fake, kOrderTaskRecords, "57001", "t_s"), "loaded");
    EXPECT_EQ(Field(fake, kOrderTaskRecords, "57002", "t_s"), "working");
    EXPECT_EQ(Field(fake, kTOrderRecords, "88101", "m_state"), "");
    EXPECT_EQ(Field(fake, kTOrderRecords, "88107", "m_state"), "wt");
    EXPECT_EQ(Field(fake, kTOrderRecords, "88101", "tos"), "w");
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeServiceOrderTaskRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace order_task_chain_test
