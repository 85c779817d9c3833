// The warehouse paths of the stand-in as steps of the stored records: 应用到其他客户 copies stored
// rates to stored customers, 补全入库单 and To ASN move the warehouse's stored stock-in orders,
// the T-order grid relates stored T orders to stored orders, and a purchase-sales-stock count
// counts a stored row. Each is refused for a record the store does not hold, without the fields
// it needs, or out of order, a request with one refused item changes nothing, and what a step
// did is what another page's query reads.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/StoreReplies.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace warehouse_steps_test
{

using chain_replies::Listed;
using chain_replies::U8;

// The answer to a request of the warehouse keeper's session: a company account's, which the
// warehouse-wide jobs are for.
std::unique_ptr<CAPPParamItem> AskAsKeeper(FakeService& fake, const std::string& path,
                                           const std::string& json)
{
    // Built by hand so that the request carries the storekeeper's session; the refusal test below
    // sends the same completing job through plain Ask and expects 403. The call goes straight to
    // Answer, with the signature marked as good rather than computed.
    FakeCall call;
    call.path = path;
    call.json = json;
    // The session id is derived from the account name, and userName repeats that name, so a change
    // of account has to be made in both.
    call.sessionId = FakeService::SessionId("storekeeper");
    call.signatureOk = true;
    call.userName = "storekeeper";
    return ParsedAnswer(fake.Answer(call));
}

// Wraps item objects that are already written out; several are joined by the caller with a comma.
// An empty string gives {"items":[]}, which is the request the ApplyingNothing case sends.
std::string Apply(const std::string& items)
{
    return R"({"items":[)" + items + "]}";
}

// One item: the stored rate goes under "id", its owner under "from_id" and the receiving customer
// under "to_id". The arguments are pasted in unescaped, so they have to be plain text without
// quotes. An empty begin still sends the field, as "begin_date":"", which is how the case without
// a period is made; the end date is fixed.
std::string RateItem(const char* rate, const char* from, const char* to, const char* begin = "2027-01-01")
{
    return std::string(R"({"from_id":")") + from + R"(","to_id":")" + to + R"(","id":")" + rate +
           R"(","begin_date":")" + begin + R"(","end_date":"2027-06-30"})";
}

// 5001 is 3001's unloading rate, 5049 its rate of the goods SP-1001; 5058 is 3101's disabled rate.
TEST(FakeServiceWarehouseSteps, AnAppliedRateIsTheOtherCustomersOwnForThePeriodOnItsRatePage)
{
    FakeService fake;
    // Read before the copying so that the later count is relative: the test expects two rates more
    // than there were, whatever number the samples give customer 3002.
    const auto before = Ask(fake, "/api/queryWMSRate", R"({"customer_id":"3002","rows":"200"})");
    // The order of the two items matters: the first id answered is taken as the copy of 5001 and
    // the second as the copy of 5049.
    const auto applied =
        Ask(fake, "/api/applyWMSRate",
            Apply(RateItem("5001", "3001", "3002") + "," + RateItem("5049", "3001", "3002")));
    ASSERT_EQ(applied->GetChildValue("code"), "0") << applied->ToJson();
    const std::vector<std::string> made = Listed(*applied, "id");
    // Has to stop the test on failure, since made[0] and made[1] are indexed below.
    ASSERT_EQ(made.size(), 2u);

    // The other customer's rate page lists both copies, under that customer, for the period sent.
    const auto after = Ask(fake, "/api/queryWMSRate", R"({"customer_id":"3002","rows":"200"})");
    EXPECT_EQ(Listed(*after, "id").size(), Listed(*before, "id").size() + 2);
    const struct {
        // Index into the ids answered, in the order the rates were sent.
        size_t made;
        const char* from;
        const char* relate; // the customer for a customer's rate, the goods record for a goods rate
    } copies[] = {{0, "5001", "3002"}, {1, "5049", nullptr}};
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.from);
        const CAPPParamItem* row = RowOf(*after, made[copy.made]);
        // The original is read through the same query as the copy, so the kept fields are compared
        // with what the page shows for it and not with values written into the test.
        const auto original = Ask(fake, "/api/queryWMSRate", std::string(R"({"id":")") + copy.from + R"("})");
        const CAPPParamItem* first = RowOf(*original, copy.from);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(first, nullptr);
        // The name has to be the receiving customer's, while the fields in the loop below have to
        // equal the original's.
        EXPECT_EQ(row->GetChildValue("customer_name"), U8(u8"宁波海润电器有限公司"));
        EXPECT_EQ(row->GetChildValue("begin_date"), "2027-01-01");
        EXPECT_EQ(row->GetChildValue("end_date"), "2027-06-30");
        EXPECT_EQ(row->GetChildValue("is_disabled"), "0");
        // The copy's number is "FL" followed by its own new id, so a copy stored as 6001 would be
        // numbered FL6001 and not carry the number of the rate it came from.
        EXPECT_EQ(row->GetChildValue("rate_no"), "FL" + made[copy.made]);
        for (const char* kept : {"fee_name", "f_type", "t", "number", "order_name"})
            EXPECT_EQ(row->GetChildValue(kept), first->GetChildValue(kept)) << kept;
        // For 5001 the expected value is 3002, the new owner. For 5049 the table holds a null
        // pointer, so the copy has to point at the same goods record as the original.
        EXPECT_EQ(row->GetChildValue("relate_id"),
                  copy.relate != nullptr ? copy.relate : first->GetChildValue("relate_id"));
    }
    // The sending customer's rates stay as they were.
    const auto sending = Ask(fake, "/api/queryWMSRate", R"({"id":"5001"})");
    // Checked first because the two lines after it dereference the row without a test of their
    // own.
    ASSERT_NE(RowOf(*sending, "5001"), nullptr);
    EXPECT_EQ(RowOf(*sending, "5001")->GetChildValue("customer_id"), "3001");
    EXPECT_EQ(RowOf(*sending, "5001")->GetChildValue("begin_date"), "2026-01-01");
}

// What is read before and after each refused request. 3002 is the receiver in most cases; 3101 is
// the receiver in the case of rate 5056 and the owner of the disabled 5058, so an unwanted copy
// would show as an extra row in one of the two.
const std::vector<ShownList> kRateLists = {
    {"/api/queryWMSRate", R"({"customer_id":"3002","rows":"200"})", {"id", "begin_date"}},
    {"/api/queryWMSRate", R"({"customer_id":"3101","rows":"200"})", {"id", "is_disabled"}},
};

// Codes tell the reasons apart: 400 for a field or item left out, 404 for a record not found, 409
// for a stored rate whose state forbids the step. Where a last string is given it is the id at
// fault. Rate 5056 sent as 3001's is a 404, since it is looked up as a rate of the sending
// customer. The last case puts a good item before a bad one, so unchanged lists show that the
// first was not copied either.
const StoreRefusal kRateRefusals[] = {
    {"ApplyingARateTheStoreDoesNotHold", "/api/applyWMSRate", Apply(RateItem("5999", "3001", "3002")), "404",
     "5999"},
    {"ApplyingAnotherCustomersRate", "/api/applyWMSRate", Apply(RateItem("5056", "3001", "3101")), "404",
     "5056"},
    {"ApplyingToACustomerTheStoreDoesNotHold", "/api/applyWMSRate", Apply(RateItem("5001", "3001", "3999")),
     "404", "3999"},
    {"ApplyingWithoutThePeriod", "/api/applyWMSRate", Apply(RateItem("5001", "3001", "3002", "")), "400"},
    {"ApplyingWithoutTheCustomer", "/api/applyWMSRate",
     Apply(R"({"from_id":"3001","id":"5001","begin_date":"2027-01-01","end_date":"2027-06-30"})"), "400"},
    {"ApplyingNothing", "/api/applyWMSRate", Apply(""), "400"},
    {"ApplyingADisabledRate", "/api/applyWMSRate", Apply(RateItem("5058", "3101", "3002")), "409"},
    {"ApplyingWithOneRateTheStoreDoesNotHold", "/api/applyWMSRate",
     Apply(RateItem("5001", "3001", "3002") + "," + RateItem("5999", "3001", "3002")), "404", "5999"},
};

// Empty because it only ties the parameter type to a suite name; each suite needs a class of its
// own for its own table.
class WarehouseRateRefusal : public ::testing::TestWithParam<StoreRefusal>
{
};

// Runs once for each row of kRateRefusals, so a new refusal is added as a row there and needs no
// new test body.
TEST_P(WarehouseRateRefusal, IsRefusedAndCopiesNoRate)
{
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), kRateLists);
}

// The row's name becomes part of the test name, and GoogleTest takes only letters, digits and
// underscores there, with no name used twice within a table.
INSTANTIATE_TEST_SUITE_P(FakeServiceWarehouseSteps, WarehouseRateRefusal, ::testing::ValuesIn(kRateRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// 71004 and 71014 of warehouse 301 are under way (入库中), with no goods lines yet.
TEST(FakeServiceWarehouseSteps, CompletingTheWarehouseBringsItsOrdersUnderWayInAndTheirGoodsIntoStock)
{
    FakeService fake;
    // Kept in a variable because the same query is sent again after the job, when it has to come
    // back empty.
    const std::string working = R"({"warehouse_id":"301","wms_order_state":"working","rows":"100"})";
    const std::vector<std::string> underWay = Listed(*Ask(fake, "/api/v1/wms/in/query", working), "id");
    ASSERT_FALSE(underWay.empty());
    // 71004 has to be among the orders under way, or the goods entered on it next would not be
    // brought in by the job. The other orders listed get no goods lines and still have to end as
    // done.
    ASSERT_EQ(underWay.front(), "71004");
    // The keeper enters the goods that came in on 71004.
    const auto saved =
        Ask(fake, "/api/v1/wms/in/update",
            R"({"items":[{"id":"71004","WMS_ORDER_GOODS_LIST":[{"number":"JX-9001","name":"A",)"
            R"("quantity":"25","batch":"B1","warehouse_location_code":"A-02-01"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string stock = R"({"number":"JX-9001","warehouse_id":"301","rows":"100"})";
    // No stock of JX-9001 exists beforehand, and entering the lines alone has not made any, so the
    // 25 found later can only come from completing the order.
    EXPECT_TRUE(Listed(*Ask(fake, "/api/queryWMSStock", stock), "stock").empty());

    const auto done = AskAsKeeper(fake, "/api/completeWMSOrderIn", R"({"warehouse_id":"301"})");
    ASSERT_EQ(done->GetChildValue("code"), "0") << done->ToJson();
    // Compares order as well as content: the job answers the ids in the sequence in which the
    // query listed them.
    EXPECT_EQ(Listed(*done, "id"), underWay);
    // The stock-in list shows them stocked in, with the time of it; the stock page the goods.
    EXPECT_TRUE(Listed(*Ask(fake, "/api/v1/wms/in/query", working), "id").empty());
    // Walks the ids collected before the job, because the query for working orders no longer
    // returns them.
    for (const std::string& id : underWay) {
        const auto listed = Ask(fake, "/api/v1/wms/in/query", R"({"id":")" + id + R"("})");
        const CAPPParamItem* order = RowOf(*listed, id);
        ASSERT_NE(order, nullptr) << id;
        EXPECT_EQ(order->GetChildValue("wms_order_state"), "done") << id;
        // Nineteen characters is the length of a stamp such as 2027-01-01 08:30:00. Only the
        // length is checked, as the value depends on when the test runs.
        EXPECT_EQ(order->GetChildValue("in_time").size(), 19u) << id;
    }
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryWMSStock", stock), "stock"), std::vector<std::string>{"25"});

    // Nothing is left under way: a second run takes no order and moves no stock.
    const auto again = AskAsKeeper(fake, "/api/completeWMSOrderIn", R"({"warehouse_id":"301"})");
    // Finding nothing to do is answered with code 0 and an empty list, not with a refusal.
    EXPECT_EQ(again->GetChildValue("code"), "0") << again->ToJson();
    EXPECT_TRUE(Listed(*again, "id").empty());
    // Had the second run booked the goods of 71004 again, this would no longer be the single 25.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryWMSStock", stock), "stock"), std::vector<std::string>{"25"});
}

TEST(FakeServiceWarehouseSteps, ToAsnMakesTheWarehousesWaitingOrdersAdvanceNoticesOnce)
{
    FakeService fake;
    // Two views of the same warehouse are used: orders by their state, waiting, and orders by
    // their bill type, A. The job has to fill the second from the first.
    const std::string waiting = R"({"warehouse_id":"301","wms_order_state":"waiting","rows":"100"})";
    const std::vector<std::string> waitingIds = Listed(*Ask(fake, "/api/v1/wms/in/query", waiting), "id");
    ASSERT_FALSE(waitingIds.empty());
    const std::string notices = R"({"warehouse_id":"301","bill_type":"A","rows":"100"})";
    // With no notice there at the start, the list after the job can be compared with the waiting
    // ids as a whole.
    EXPECT_TRUE(Listed(*Ask(fake, "/api/v1/wms/in/query", notices), "id").empty());

    const auto made = AskAsKeeper(fake, "/api/v1/wms/in/to/asn", R"({"warehouse_id":"301"})");
    ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
    EXPECT_EQ(Listed(*made, "id"), waitingIds);
    // Read back by the list: the waiting orders, and only they, are notices, still waiting.
    const auto listed = Ask(fake, "/api/v1/wms/in/query", notices);
    EXPECT_EQ(Listed(*listed, "id"), waitingIds);
    // Becoming a notice changes the bill type and leaves the state alone, so the orders are still
    // open for stocking in.
    for (const std::string& state : Listed(*listed, "wms_order_state"))
        EXPECT_EQ(state, "waiting");
    // A second run finds no order to make a notice: done, with none.
    const auto again = AskAsKeeper(fake, "/api/v1/wms/in/to/asn", R"({"warehouse_id":"301"})");
    EXPECT_EQ(again->GetChildValue("code"), "0") << again->ToJson();
    EXPECT_TRUE(Listed(*again, "id").empty());
    // The second run neither adds a notice nor takes one away.
    EXPECT_EQ(Listed(*Ask(fake, "/api/v1/wms/in/query", notices), "id"), waitingIds);
}

TEST(FakeServiceWarehouseSteps, AWarehouseJobIsRefusedWholeAndMovesNoOrder)
{
    const struct {
        const char* name;
        const char* path;
        const char* warehouse;
        // Chooses the session: true sends the job as the storekeeper, false through plain Ask.
        bool keeper;
        const char* code;
        bool ownerLost = false; // 71014, under way, has lost its customer
    } cases[] = {
        {"another account's job", "/api/completeWMSOrderIn", "301", false, "403"},
        {"no warehouse", "/api/completeWMSOrderIn", "", true, "400"},
        {"a warehouse the store does not hold", "/api/completeWMSOrderIn", "399", true, "404"},
        {"a notice job of a warehouse the store does not hold", "/api/v1/wms/in/to/asn", "399", true, "404"},
        // Its stock would have no owner: 71004 stays under way as well.
        {"an order under way without its customer", "/api/completeWMSOrderIn", "301", true, "400", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeService fake;
        if (c.ownerLost) {
            // Written straight into the store, past the service's own requests, and before the
            // list is read, so that the blanked customer is not itself taken for a change made by
            // the job.
            ASSERT_TRUE(fake.RecordStore().Update(kStockInOrderRecords, "71014",
                                                  FakeRecordStore::Record{{"customer_id", ""}}));
        }
        // Reads warehouse 301 whichever warehouse the case names. The state column would show an
        // order completed in spite of the refusal, the bill type column one turned into a notice.
        const std::vector<ShownList> lists = {{"/api/v1/wms/in/query",
                                               R"({"warehouse_id":"301","rows":"100"})",
                                               {"id", "wms_order_state", "bill_type"}}};
        const std::vector<std::string> before = ListsShown(fake, lists);
        // The case with no warehouse sends the field with an empty value; it does not leave the
        // field out.
        const std::string json = std::string(R"({"warehouse_id":")") + c.warehouse + R"("})";
        const auto reply = c.keeper ? AskAsKeeper(fake, c.path, json) : Ask(fake, c.path, json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty());
        // The conversion to std::string makes this a comparison of text; two const char pointers
        // would be compared by address. A 404 also has to name the warehouse asked for, such as
        // 399, in its message.
        if (std::string(c.code) == "404") {
            EXPECT_NE(reply->GetChildValue("msg").find(c.warehouse), std::string::npos) << reply->ToJson();
        }
        EXPECT_EQ(ListsShown(fake, lists), before);
    }
}

// The sample stock-out order 72001 (waiting) has the T orders 88101 and 88109 related; 72002 is done.
TEST(FakeServiceWarehouseSteps, RelatedTOrdersAreTheStoredTOrdersAndChangeAsRelatedAndRemoved)
{
    FakeService fake;
    // Asks afresh at each call, so every use below reads the relations as they stand after the
    // step before it.
    const auto query = [&] {
        return Ask(fake, "/api/v1/wms/order/relate/query", R"({"id":"72001","department_id":"12"})");
    };
    const auto listed = query();
    EXPECT_EQ(Listed(*listed, "id"), (std::vector<std::string>{"88101", "88109"}));
    for (const std::string& id : Listed(*listed, "id")) {
        // The expected values come from the stored T order itself, which shows that the grid's row
        // agrees with the record and not merely with a fixed sample.
        const auto tOrder = fake.RecordStore().Find(kTOrderRecords, id);
        ASSERT_TRUE(tOrder) << id;
        // Needs no null check, since the id was taken from this same answer.
        const CAPPParamItem* row = RowOf(*listed, id);
        for (const char* field : {"order_number", "customer_name", "goods_name", "piece", "consignee_name"})
            EXPECT_EQ(row->GetChildValue(field), store_replies::Field(*tOrder, field)) << id << " " << field;
        EXPECT_EQ(row->GetChildValue("wms_order_id"), "72001");
    }

    // Sends only the T order's id, the stock-out order's id and a sequence number; the order
    // number expected in the answer therefore has to be filled in from the stored T order.
    const auto related = Ask(fake, "/api/v1/wms/order/relate/insert",
                             R"({"items":[{"id":"88105","wms_order_id":"72001","iseq":"3"}]})");
    ASSERT_EQ(related->GetChildValue("code"), "0") << related->ToJson();
    EXPECT_EQ(Listed(*related, "order_number"), std::vector<std::string>{"TO2612100105"});
    EXPECT_EQ(Listed(*query(), "id"), (std::vector<std::string>{"88101", "88109", "88105"}));

    const auto removed =
        Ask(fake, "/api/v1/wms/order/relate/delete", R"({"items":[{"id":"88101","wms_order_id":"72001"}]})");
    ASSERT_EQ(removed->GetChildValue("code"), "0") << removed->ToJson();
    EXPECT_EQ(Listed(*removed, "id"), std::vector<std::string>{"88101"});
    // The remaining two keep their order, with the relation just added still last.
    EXPECT_EQ(Listed(*query(), "id"), (std::vector<std::string>{"88109", "88105"}));
    // Another order's relations are its own.
    EXPECT_TRUE(Listed(*Ask(fake, "/api/v1/wms/order/relate/query", R"({"id":"71001"})"), "id").empty());
}

// Both the waiting order 72001 and the done order 72002 are watched, as the refused requests aim
// at either. The sequence number is read for 72001 too, so a relation renumbered by a refused
// request would also show.
const std::vector<ShownList> kRelationLists = {
    {"/api/v1/wms/order/relate/query", R"({"id":"72001"})", {"id", "iseq"}},
    {"/api/v1/wms/order/relate/query", R"({"id":"72002"})", {"id"}},
};

// Serves both inserting and deleting, which take the same item: the T order under "id", the
// stock-out order under "wms_order_id". Cases with a field missing or with two items write their
// own JSON.
std::string Relation(const char* tOrder, const char* order)
{
    return std::string(R"({"items":[{"id":")") + tOrder + R"(","wms_order_id":")" + order + R"("}]})";
}

// In RelatingOneTOrderTwiceAtOnce neither item clashes with a stored relation, so the repeat has
// to be found within the request itself. The cases with one bad item put a valid one first: 88105
// can be related and 88101 can be removed, yet the 404 for the second item has to leave both
// undone.
const StoreRefusal kRelationRefusals[] = {
    {"RelatingATOrderTheStoreDoesNotHold", "/api/v1/wms/order/relate/insert", Relation("88999", "72001"),
     "404", "88999"},
    {"RelatingToAnOrderTheStoreDoesNotHold", "/api/v1/wms/order/relate/insert", Relation("88105", "72999"),
     "404", "72999"},
    {"RelatingWithoutTheTOrder", "/api/v1/wms/order/relate/insert", R"({"items":[{"wms_order_id":"72001"}]})",
     "400"},
    {"RelatingWithoutTheOrder", "/api/v1/wms/order/relate/insert", R"({"items":[{"id":"88105"}]})", "400"},
    {"RelatingNothing", "/api/v1/wms/order/relate/insert", R"({"items":[]})", "400"},
    {"RelatingARelatedTOrderAgain", "/api/v1/wms/order/relate/insert", Relation("88101", "72001"), "409"},
    {"RelatingOneTOrderTwiceAtOnce", "/api/v1/wms/order/relate/insert",
     R"({"items":[{"id":"88105","wms_order_id":"72001"},{"id":"88105","wms_order_id":"72001"}]})", "409"},
    {"RelatingToADoneOrder", "/api/v1/wms/order/relate/insert", Relation("88105", "72002"), "409"},
    {"RelatingWithOneTOrderTheStoreDoesNotHold", "/api/v1/wms/order/relate/insert",
     R"({"items":[{"id":"88105","wms_order_id":"72001"},{"id":"88999","wms_order_id":"72001"}]})", "404",
     "88999"},
    {"RemovingARelationNeverMade", "/api/v1/wms/order/relate/delete", Relation("88105", "72001"), "404",
     "88105"},
    {"RemovingWithoutTheOrder", "/api/v1/wms/order/relate/delete", R"({"items":[{"id":"88101"}]})", "400"},
    {"RemovingFromADoneOrder", "/api/v1/wms/order/relate/delete", Relation("88101", "72002"), "409"},
    {"RemovingWithOneRelationNeverMade", "/api/v1/wms/order/relate/delete",
     R"({"items":[{"id":"88101","wms_order_id":"72001"},{"id":"88105","wms_order_id":"72001"}]})", "404",
     "88105"},
};

class WarehouseRelationRefusal : public ::testing::TestWithParam<StoreRefusal>
{
};

// Runs once for each row of kRelationRefusals, reading both relation lists around the request.
TEST_P(WarehouseRelationRefusal, IsRefusedAndChangesNoRelation)
{
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), kRelationLists);
}

INSTANTIATE_TEST_SUITE_P(FakeServiceWarehouseSteps, WarehouseRelationRefusal,
                         ::testing::ValuesIn(kRelationRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// 95101 is a stored row of the purchase-sales-stock.
const std::vector<ShownList> kCountLists = {
    {"/api/v1/pss/modify/query", R"({"rows":"100"})", {"id"}},
    {"/api/v1/pss/lc/stock/query", R"({"rz_query_type":"check|all","rows":"100"})", {"id", "stock"}},
};

// CountingTwoRowsAtOnce expects 400 although its second row, 8101, is not stored and alone would
// give 404: the number of items is judged before the rows are looked up.
const StoreRefusal kCountRefusals[] = {
    {"CountingARowTheStoreDoesNotHold", "/api/v1/pss/modify",
     R"({"items":[{"pss_goods_stock_id":"8101","new_stock":"38"}]})", "404", "8101"},
    {"CountingWithoutTheRow", "/api/v1/pss/modify", R"({"items":[{"new_stock":"38"}]})", "400"},
    {"CountingWithoutTheCount", "/api/v1/pss/modify", R"({"items":[{"pss_goods_stock_id":"95101"}]})", "400"},
    {"CountingTwoRowsAtOnce", "/api/v1/pss/modify",
     R"({"items":[{"pss_goods_stock_id":"95101","new_stock":"1"},{"pss_goods_stock_id":"8101","new_stock":"1"}]})",
     "400"},
};

class StockCountRefusal : public ::testing::TestWithParam<StoreRefusal>
{
};

TEST_P(StockCountRefusal, IsRefusedAndCountsNothing)
{
    // Of the two lists compared, the first would gain an id if a refused count were recorded, and
    // the second would show another stock figure if it were applied.
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), kCountLists);
}

INSTANTIATE_TEST_SUITE_P(FakeServiceWarehouseSteps, StockCountRefusal, ::testing::ValuesIn(kCountRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The goods lines of the sample transport orders are waybills 发车记录 loads: each names a
// stored waybill by its id and number, and that waybill names the transport order it is on.
TEST(FakeServiceWarehouseSteps, EverySampleTransportGoodsLineNamesAStoredWaybillByItsIdAndNumber)
{
    FakeService fake;
    FakeRecordStore& store = fake.RecordStore();
    // The empty filter asks for the goods lines of every transport order, so lines added to the
    // samples later are checked as well.
    const std::vector<FakeRecordStore::Record> lines = store.Query(kTransportOrderGoodsRecords, {});
    // Without this an empty table would let the test pass with nothing checked, as the loop would
    // not run.
    ASSERT_FALSE(lines.empty());
    for (const FakeRecordStore::Record& line : lines) {
        SCOPED_TRACE(store_replies::Field(line, "id"));
        // The line's shipping_order_id is the waybill's id. The line's number is compared
        // separately below, so a line with the right id but another waybill's number still fails.
        const auto waybill = store.Find(kWaybillRecords, store_replies::Field(line, "shipping_order_id"));
        ASSERT_TRUE(waybill) << store_replies::Field(line, "shipping_order_id");
        EXPECT_EQ(store_replies::Field(*waybill, "number"), store_replies::Field(line, "number"));
        // A waybill delivered since (61302) is on no truck any more.
        if (store_replies::Field(*waybill, "transport_order_id") != "0") {
            // Checks the link from the other end: a waybill that is on a transport order has to
            // name the one its goods line belongs to. The value "0" stands for being on none, and
            // such a waybill is left out.
            EXPECT_EQ(store_replies::Field(*waybill, "transport_order_id"),
                      store_replies::Field(line, "transport_order_id"));
        }
    }
}

} // namespace warehouse_steps_test
