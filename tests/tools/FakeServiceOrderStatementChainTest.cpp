// The stand-in's statements of customer orders on its one set of books: a statement saved from
// chosen orders is numbered by the service's rule, carries their lines and totals, is listed and
// read back; its life cycle moves only as the list's steps allow, and unknown records, missing
// fields and steps out of order are refused without a change. Statements made in a batch on each
// family's own path (carriers, suppliers, T-order customers, bill periods) are the stored
// statements of that family, with the counterpart's documents of the period as their lines, and
// the waybill statement path refuses another family's batch; the customers
// of the period are those with documents no statement holds yet; a drayage statement of runs is
// written off on the books its list reads.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceCharges.h"
#include "tests/support/FakeServiceDrayageStatements.h"
#include "tests/support/StoreStatements.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace order_statement_chain_test
{

std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

const std::string kHengda = U8(u8"杭州恒达纺织有限公司");

// A statement of 杭州恒达 stating the orders named (an empty id: a line naming none).
std::string OrderStatement(const std::vector<std::string>& orders, const std::string& id = {})
{
    std::string lines;
    int seq = 0;
    for (const std::string& order : orders)
        lines += std::string(lines.empty() ? "" : ",") + R"({"id":"","iseq":")" + std::to_string(++seq) +
                 '"' + (order.empty() ? std::string() : R"(,"order_id":")" + order + '"') +
                 R"(,"ssi_type":""})";
    return R"({"items":[{"id":")" + id + R"(","customer_name":")" + kHengda +
           R"(","statement_start_date":"2026-12-01","statement_date":"2026-12-31","department_id":"12",)"
           R"("RZ_ORDER_STATEMENT_ITEM":[)" +
           lines + "]}]}";
}

std::vector<std::string> LineOrders(FakeService& fake, const std::string& statement)
{
    std::vector<std::string> orders;
    const auto lines =
        Ask(fake, "/api/queryRZOrderStatementItem", R"({"order_statement_id":")" + statement + "\"}");
    for (const auto& line : lines->FindChild("items")->children)
        orders.push_back(line->GetChildValue("order_id") + ' ' + line->GetChildValue("number"));
    return orders;
}

TEST(FakeServiceOrderStatementChain, AStatementOfChosenOrdersIsNumberedListedAndTotalledFromItsLines)
{
    FakeService fake;
    const size_t before = Ask(fake, "/api/queryRZOrderStatement", "{}")->FindChild("items")->children.size();
    const auto saved = Ask(fake, "/api/insertRZOrderStatement", OrderStatement({"66001", "66005"}));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem& made = *saved->FindChild("items")->children.front();
    const std::string id = made.GetChildValue("id");
    EXPECT_EQ(made.GetChildValue("number"), "KD2612190001");
    EXPECT_EQ(made.GetChildValue("statement_state"), "waiting");
    // 172.40 and 1160.00, nothing written off yet.
    EXPECT_EQ(made.GetChildValue("receivable"), "1332.40");
    EXPECT_EQ(made.GetChildValue("c_v_receivable"), "1332.40");
    EXPECT_EQ(made.GetChildValue("total_orders"), "2");
    EXPECT_EQ(Ask(fake, "/api/queryRZOrderStatement", "{}")->FindChild("items")->children.size(), before + 1);
    const auto listed = Ask(fake, "/api/queryRZOrderStatement", R"({"number":"KD26121900"})");
    ASSERT_EQ(listed->FindChild("items")->children.size(), 1U);
    EXPECT_EQ(RowOf(*listed, id)->GetChildValue("begin_end_date"), U8(u8"2026-12-01至2026-12-31"));
    EXPECT_EQ(LineOrders(fake, id), (std::vector<std::string>{"66001 DD26121001", "66005 DD26121005"}));

    // Saved again with its first line only and one more order: the totals follow the lines.
    const auto lines = Ask(fake, "/api/queryRZOrderStatementItem", R"({"order_statement_id":")" + id + "\"}");
    const std::string kept = lines->FindChild("items")->children.front()->GetChildValue("id");
    const auto again = Ask(fake, "/api/updateRZOrderStatement",
                           R"({"items":[{"id":")" + id +
                               R"(","remark":"december","RZ_ORDER_STATEMENT_ITEM":[)"
                               R"({"id":")" +
                               kept +
                               R"(","order_id":"66001","iseq":"1"},)"
                               R"({"id":"","order_id":"66012","iseq":"2"}]}]})");
    ASSERT_EQ(again->GetChildValue("code"), "0") << again->ToJson();
    const CAPPParamItem& row = *again->FindChild("items")->children.front();
    EXPECT_EQ(row.GetChildValue("receivable"), "552.40");
    EXPECT_EQ(row.GetChildValue("remark"), "december");
    EXPECT_EQ(LineOrders(fake, id), (std::vector<std::string>{"66001 DD26121001", "66012 DD26121012"}));
}

TEST(FakeServiceOrderStatementChain, TheListStepsMoveAStatementOnlyFromTheStatesTheyLeave)
{
    FakeService fake;
    const auto made = Ask(fake, "/api/insertRZOrderStatement", OrderStatement({"66001"}));
    const std::string id = made->FindChild("items")->children.front()->GetChildValue("id");
    const std::string named = R"({"items":[{"id":")" + id + R"("}]})";
    const struct {
        const char* step;
        const char* code;
        const char* state; // the state it is in afterwards
    } steps[] = {
        {"done", "409", "waiting"},    {"undone", "409", "waiting"},   {"verify", "0", "verified"},
        {"verify", "409", "verified"}, {"invalid", "409", "verified"}, {"done", "0", "done"},
        {"unverify", "409", "done"},   {"undone", "0", "verified"},    {"unverify", "0", "waiting"},
    };
    for (const auto& s : steps) {
        const auto reply = Ask(fake, std::string("/api/") + s.step + "RZOrderStatement", named);
        EXPECT_EQ(reply->GetChildValue("code"), s.code) << s.step;
        EXPECT_EQ(fake.Statements().Field("RZ_ORDER_STATEMENT", id, "statement_state"), s.state) << s.step;
    }
    // Voided, it takes no step and no change of its lines; its order may go on another.
    EXPECT_EQ(Ask(fake, "/api/invalidRZOrderStatement", named)->GetChildValue("code"), "0");
    EXPECT_EQ(Ask(fake, "/api/verifyRZOrderStatement", named)->GetChildValue("code"), "409");
    EXPECT_EQ(Ask(fake, "/api/updateRZOrderStatement", OrderStatement({"66005"}, id))->GetChildValue("code"),
              "409");
    EXPECT_EQ(Ask(fake, "/api/insertRZOrderStatement", OrderStatement({"66001"}))->GetChildValue("code"),
              "0");
}

struct Refusal {
    const char* name;
    const char* path;
    std::string body;
    const char* code;
};

TEST(FakeServiceOrderStatementChain, UnknownRecordsMissingFieldsAndStepsOutOfOrderAreRefusedWithoutAChange)
{
    const Refusal cases[] = {
        {"an order the customer orders do not hold", "/api/insertRZOrderStatement",
         OrderStatement({"66001", "9300"}), "404"},
        {"a line naming no order", "/api/insertRZOrderStatement", OrderStatement({"66001", ""}), "400"},
        {"an order twice", "/api/insertRZOrderStatement", OrderStatement({"66001", "66001"}), "409"},
        {"a statement without its customer", "/api/insertRZOrderStatement",
         R"({"items":[{"statement_start_date":"2026-12-01","RZ_ORDER_STATEMENT_ITEM":[]}]})", "400"},
        {"a save of a statement the store does not hold", "/api/updateRZOrderStatement",
         OrderStatement({"66001"}, "69999"), "404"},
        {"a save of a verified statement", "/api/updateRZOrderStatement", OrderStatement({"66001"}, "62002"),
         "409"},
        {"the lines of an unknown statement", "/api/queryRZOrderStatementItem",
         R"({"order_statement_id":"69999"})", "404"},
        {"the lines of no statement", "/api/queryRZOrderStatementItem", "{}", "400"},
        {"verifying an unknown statement", "/api/verifyRZOrderStatement", R"({"items":[{"id":"69999"}]})",
         "404"},
        {"verifying a done statement", "/api/verifyRZOrderStatement", R"({"items":[{"id":"62003"}]})", "409"},
        {"deleting a verified statement", "/api/deleteRZOrderStatement", R"({"items":[{"id":"62002"}]})",
         "409"},
        {"deleting a line the store does not hold", "/api/deleteRZOrderStatementItem",
         R"({"items":[{"id":"89999"}]})", "404"},
    };
    for (const Refusal& c : cases) {
        FakeService fake;
        const std::string statesBefore = Ask(fake, "/api/queryRZOrderStatement", "{}")->ToJson();
        EXPECT_EQ(Ask(fake, c.path, c.body)->GetChildValue("code"), c.code) << c.name;
        EXPECT_EQ(Ask(fake, "/api/queryRZOrderStatement", "{}")->ToJson(), statesBefore) << c.name;
    }
}

// One batch of a statement page for two counterparts of a family, on the family's own insert path,
// and what the first counterpart's statement then holds.
struct Batch {
    const char* family;
    const char* path;
    const char* table;
    std::string first;              // the first counterpart's fields
    std::string second;             // the second's
    std::vector<std::string> lines; // the first statement's documents
    const char* documentKey;
};

TEST(FakeServiceOrderStatementChain, StatementsMadeInABatchAreTheFamilysStoredStatementsWithTheirDocuments)
{
    const std::string period = R"("statement_start_date":"2026-12-01","statement_date":"2026-12-31")";
    const Batch cases[] = {
        {"carriers",
         "/api/insertRZTransferOrderStatement",
         "RZ_TRANSFER_ORDER_STATEMENT",
         R"("carrier_name":")" + U8(u8"远通快运") + R"(","out_type":"outsource",)" + period,
         R"("carrier_name":")" + U8(u8"顺达物流") + R"(","out_type":"outsource",)" + period,
         {"75106"},
         "transfer_order_id"},
        {"suppliers",
         "/api/insertTSupplierStatement",
         "RZ_T_SUPPLIER_STATEMENT",
         R"("supplier_name":")" + U8(u8"浙江通途运输有限公司") + "\"," + period,
         R"("supplier_name":"nobody",)" + period,
         {"68104"},
         "order_expense_id"},
        // The T-order customers send the waybill batch's fields: their path alone tells them apart.
        // Only the customer's order of the one day is stated.
        {"T-order customers",
         "/api/insertRZTOrderStatement",
         "RZ_T_ORDER_STATEMENT",
         R"("customer_name":")" + U8(u8"杭州恒达纺织有限公司") +
             R"(","statement_start_date":"2026-12-10","statement_date":"2026-12-10")",
         R"("customer_name":"nobody",)" + period,
         {"88101"},
         "order_id"},
    };
    for (const Batch& c : cases) {
        FakeService fake;
        const std::vector<std::string> before = fake.Statements().Ids(c.table);
        const auto made = Ask(fake, c.path,
                              R"({"items":[{"is_batch":"1",)" + c.first +
                                  R"(,"department_id":"12"},)"
                                  R"({"is_batch":"1",)" +
                                  c.second + R"(,"department_id":"12"}]})");
        ASSERT_EQ(made->GetChildValue("code"), "0") << c.family << made->ToJson();
        ASSERT_EQ(made->FindChild("items")->children.size(), 2U) << c.family;
        EXPECT_EQ(fake.Statements().Ids(c.table).size(), before.size() + 2) << c.family;
        const std::string id = made->FindChild("items")->children.front()->GetChildValue("id");
        std::vector<std::string> stated;
        for (const auto& line : fake.Statements().Lines(c.table, id))
            stated.push_back(line.at(c.documentKey));
        EXPECT_EQ(stated, c.lines) << c.family;
        EXPECT_EQ(fake.Statements().Field(c.table, id, "statement_state"), "waiting") << c.family;
    }
}

// The waybill statement page's path makes customers' waybill statements only: another family's
// batch sent there is refused and nothing is made.
TEST(FakeServiceOrderStatementChain, TheWaybillStatementPathRefusesAnotherFamilysBatch)
{
    FakeService fake;
    const std::vector<std::string> transfers = fake.Statements().Ids("RZ_TRANSFER_ORDER_STATEMENT");
    const std::vector<std::string> waybills = fake.Statements().Ids("RZ_SHIPPING_ORDER_STATEMENT");
    const auto made = Ask(fake, "/api/insertRZSOrderStatement",
                          R"({"items":[{"is_batch":"1","carrier_name":")" + U8(u8"远通快运") +
                              R"(","statement_start_date":"2026-12-01","statement_date":"2026-12-31",)"
                              R"("department_id":"12"}]})");
    EXPECT_EQ(made->GetChildValue("code"), "400") << made->ToJson();
    EXPECT_EQ(fake.Statements().Ids("RZ_TRANSFER_ORDER_STATEMENT"), transfers);
    EXPECT_EQ(fake.Statements().Ids("RZ_SHIPPING_ORDER_STATEMENT"), waybills);
}

TEST(FakeServiceOrderStatementChain, ABillMadeInABatchTakesItsCustomersFreeChargesOfThePeriod)
{
    FakeService fake;
    const std::string tianhe = U8(u8"杭州天禾电器有限公司");
    const auto made = Ask(
        fake, "/api/insertCustomerBill",
        R"({"items":[{"is_batch":"1","bt":"month","bill_fmt":"OL","customer_name":")" + tianhe +
            R"(","begin_date":"2026-12-01","end_date":"2026-12-31","is_leave":"0","department_id":"7"}]})");
    ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
    const std::string id = made->FindChild("items")->children.front()->GetChildValue("id");
    // 装卸费 576.00 and 包装费 100.00; the other two of December are on bill 76101 already.
    EXPECT_EQ(fake.Statements().Field("RZ_CUSTOMER_BILL", id, "total_fee"), "676");
    EXPECT_EQ(StoredCharge(fake.RecordStore(), "88102").at("customer_bill_id"), id);
    EXPECT_EQ(StoredCharge(fake.RecordStore(), "88108").at("customer_bill_id"), id);
    EXPECT_EQ(StoredCharge(fake.RecordStore(), "88101").at("customer_bill_id"), "76101");
}

std::vector<std::string> Names(FakeService& fake, const std::string& path, const std::string& body)
{
    std::vector<std::string> names;
    const auto reply = Ask(fake, path, body);
    for (const auto& item : reply->FindChild("items")->children)
        names.push_back(item->GetChildValue("name"));
    return names;
}

bool Holds(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(FakeServiceOrderStatementChain, TheCustomersOfThePeriodAreThoseWithDocumentsNoStatementHoldsYet)
{
    FakeService fake;
    const std::string december =
        R"("rz_start_date":"2026-12-01","rz_stop_date":"2026-12-31","department_id":"12")";
    // Customer orders: each customer once, in the order they ordered; 恒达's two orders stated, it
    // is named no more.
    const std::string orders = R"({"table_name":"order",)" + december + "}";
    const std::vector<std::string> ordering = Names(fake, "/api/queryStatementConsignor", orders);
    ASSERT_EQ(ordering.size(), 6U);
    EXPECT_EQ(ordering.front(), kHengda);
    ASSERT_EQ(
        Ask(fake, "/api/insertRZOrderStatement", OrderStatement({"66001", "66005"}))->GetChildValue("code"),
        "0");
    EXPECT_FALSE(Holds(Names(fake, "/api/queryStatementConsignor", orders), kHengda));
    EXPECT_EQ(Names(fake, "/api/queryStatementConsignor", orders).size(), 5U);

    // Waybills: the first consignor offered, all its waybills stated, is named no more.
    const std::string waybills = "{" + december + "}";
    const std::vector<std::string> consignors = Names(fake, "/api/queryStatementConsignor", waybills);
    ASSERT_FALSE(consignors.empty());
    const std::string consignor = consignors.front();
    const auto offered =
        Ask(fake, "/api/queryRZSOrder",
            R"({"rz_query_type":"statement","consignor_name":")" + consignor + "\"," + december + "}");
    std::string lines;
    for (const auto& waybill : offered->FindChild("items")->children)
        lines += std::string(lines.empty() ? "" : ",") + R"({"shipping_order_id":")" +
                 waybill->GetChildValue("id") + R"(","ssi_type":""})";
    ASSERT_FALSE(lines.empty());
    const auto stated = Ask(fake, "/api/insertRZSOrderStatement",
                            R"({"items":[{"customer_name":")" + consignor +
                                R"(","statement_start_date":"2026-12-01","statement_date":"2026-12-31",)"
                                R"("department_id":"12","RZ_SHIPPING_ORDER_STATEMENT_ITEM":[)" +
                                lines + "]}]}");
    ASSERT_EQ(stated->GetChildValue("code"), "0") << stated->ToJson();
    EXPECT_FALSE(Holds(Names(fake, "/api/queryStatementConsignor", waybills), consignor));
    // The list's look-up names the customers of the stored statements, the new one's among them.
    EXPECT_TRUE(Holds(Names(fake, "/api/queryRZShippingOrderStatementCustomer", "{}"), consignor));
}

// A drayage statement of runs is kept in the store's books: the statement write-off finds it, and
// what is written off shows in its list.
TEST(FakeServiceOrderStatementChain, ADrayageStatementOfRunsIsWrittenOffOnTheBooksItsListReads)
{
    FakeService fake;
    const auto made =
        Ask(fake, "/api/insertRZDrayageOrderStatement",
            R"({"items":[{"carrier_name":")" + U8(u8"陈国栋") +
                R"(","RZ_DRAYAGE_ORDER_STATEMENT_ITEM":[{"iseq":"1","drayage_order_id":"66203"}]}]})");
    ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
    const CAPPParamItem& statement = *made->FindChild("items")->children.front();
    const std::string id = statement.GetChildValue("id");
    EXPECT_EQ(statement.GetChildValue("number"), "DS2612190001");
    EXPECT_EQ(statement.GetChildValue("payable"), "90.00");
    EXPECT_EQ(fake.Statements().Lines("RZ_DRAYAGE_ORDER_STATEMENT", id).size(), 1U);
    const std::string named = R"({"items":[{"id":")" + id + R"("}]})";
    for (const char* step : {"verify", "done"})
        ASSERT_EQ(
            Ask(fake, std::string("/api/") + step + "RZDrayageOrderStatement", named)->GetChildValue("code"),
            "0");
    const auto paid = Ask(fake, "/api/verificationRZDrayageOrderStatement",
                          R"({"items":[{"id":")" + id + R"(","nv_payable":"40"}]})");
    ASSERT_EQ(paid->GetChildValue("code"), "0") << paid->ToJson();
    const auto listed = Ask(fake, "/api/queryRZDrayageOrderStatement", R"({"number":"DS2612190001"})");
    ASSERT_NE(RowOf(*listed, id), nullptr);
    EXPECT_EQ(RowOf(*listed, id)->GetChildValue("v_payable"), "40.00");
    EXPECT_EQ(RowOf(*listed, id)->GetChildValue("nv_payable"), "50.00");

    // A run the store does not hold, a line naming none and a run on another statement are refused.
    const struct {
        const char* line;
        const char* code;
    } refusals[] = {{R"("drayage_order_id":"66299")", "404"},
                    {R"("remark":"x")", "400"},
                    {R"("drayage_order_id":"66201")", "409"}};
    for (const auto& r : refusals)
        EXPECT_EQ(Ask(fake, "/api/insertRZDrayageOrderStatement",
                      std::string(R"({"items":[{"RZ_DRAYAGE_ORDER_STATEMENT_ITEM":[{"iseq":"1",)") + r.line +
                          "}]}]}")
                      ->GetChildValue("code"),
                  r.code)
            << r.line;
    EXPECT_EQ(fake.OrderStatements().Inserted(), 1);
}

// The numbers of a reply's rows, each with the field asked, in their order.
std::vector<std::string> RowsWith(const CAPPParamItem& reply, const char* field)
{
    std::vector<std::string> rows;
    for (const auto& row : reply.FindChild("items")->children)
        rows.push_back(row->GetChildValue("number") + ' ' + row->GetChildValue(field));
    return rows;
}

// A drayage statement is made of the stored runs: its picker offers a run saved in the editor,
// and its goods are the runs' stored lines, so a line changed on a run shows on the statement.
TEST(FakeServiceOrderStatementChain, ADrayageStatementsGoodsAreTheStoredLinesOfItsRuns)
{
    FakeService fake;
    const std::string chen = U8(u8"陈国栋");
    const auto saved = Ask(fake, "/api/insertRZDrayageOrder",
                           R"({"items":[{"transport_type":"pickup","driver_name":")" + chen +
                               R"(","prepay":"150","RZ_DRAYAGE_ORDER_RELATE_GOODS":[)"
                               R"({"shipping_order_id":"64003","d_freight":"150"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem& run = *saved->FindChild("items")->children.front();
    const std::string runId = run.GetChildValue("id");
    const std::string lineId =
        run.FindChild("RZ_DRAYAGE_ORDER_RELATE_GOODS")->children.front()->GetChildValue("id");
    const std::string waybill = fake.RecordStore().Find(kWaybillRecords, "64003")->at("number");

    // His runs no statement holds yet: the new one and 66203 (66201 and 66202 are on 88001).
    const auto offered = Ask(fake, "/api/queryRZDrayageOrder",
                             R"({"rz_query_type":"finance|fee|statement","driver_name":")" + chen + "\"}");
    std::vector<std::string> runs;
    for (const auto& row : offered->FindChild("items")->children)
        runs.push_back(row->GetChildValue("id"));
    EXPECT_EQ(runs, (std::vector<std::string>{"66203", runId}));
    EXPECT_EQ(RowsWith(*Ask(fake, "/api/queryRZDrayageOrderRelateGoods",
                            R"({"rz_query_type":"fee|s_order","drayage_order_id":")" + runId + "\"}"),
                       "d_freight"),
              (std::vector<std::string>{waybill + " 150"}));

    const auto made =
        Ask(fake, "/api/insertRZDrayageOrderStatement",
            R"({"items":[{"carrier_name":")" + chen +
                R"(","RZ_DRAYAGE_ORDER_STATEMENT_ITEM":[{"iseq":"1","drayage_order_id":"66203"},)"
                R"({"iseq":"2","drayage_order_id":")" +
                runId + R"("}]}]})");
    ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
    const std::string statement =
        R"({"id":")" + made->FindChild("items")->children.front()->GetChildValue("id") + "\"}";
    EXPECT_EQ(RowsWith(*Ask(fake, "/api/queryRZDrayageOrderStatementGoods", statement), "d_freight"),
              (std::vector<std::string>{"HZ261268306 30.00", waybill + " 150"}));

    // The run's line changed and one more taken on in the editor: the statement shows them.
    const auto updated = Ask(fake, "/api/updateRZDrayageOrder",
                             R"({"items":[{"id":")" + runId +
                                 R"(","RZ_DRAYAGE_ORDER_RELATE_GOODS":[)"
                                 R"({"id":")" +
                                 lineId +
                                 R"(","d_freight":"120"},)"
                                 R"({"shipping_order_id":"64004","d_freight":"30"}]}]})");
    ASSERT_EQ(updated->GetChildValue("code"), "0") << updated->ToJson();
    const std::string second = fake.RecordStore().Find(kWaybillRecords, "64004")->at("number");
    const auto goods = Ask(fake, "/api/queryRZDrayageOrderStatementGoods", statement);
    EXPECT_EQ(RowsWith(*goods, "d_freight"),
              (std::vector<std::string>{"HZ261268306 30.00", waybill + " 120", second + " 30"}));
    EXPECT_EQ(RowsWith(*goods, "driver_name"),
              (std::vector<std::string>{"HZ261268306 " + chen, waybill + " " + chen, second + " " + chen}));
}

} // namespace order_statement_chain_test
