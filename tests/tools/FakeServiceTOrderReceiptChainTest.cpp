// The T orders' receipts, sums and freight quotations in the stand-in's books: an order saved by
// its editor is on 回单管理 and 订单汇总, its receipt moves by the steps the list offers and reads
// back as moved, the income editor's fees are what the summary sums, and a step the receipt's
// state does not allow, an order the store does not hold or a request without its orders is
// refused whole.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torder_receipt_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;
using Values = std::vector<std::string>;

std::string Field(FakeService& fake, const std::string& id, const char* field)
{
    const auto order = fake.RecordStore().Find(kTOrderRecords, id);
    if (!order)
        return "<none>";
    const auto value = order->find(field);
    return value != order->end() ? value->second : std::string();
}

// The answer is a list even for one id, which is why callers compare it with a Values of one
// element.
std::unique_ptr<CAPPParamItem> Receipt(FakeService& fake, const std::string& id)
{
    return Ask(fake, "/api/queryTReceipt", R"({"id":")" + id + R"(","department_id":"12"})");
}

// The item is the inside of one JSON object, without its braces. A refused step is reported with
// its path but does not stop the test, so the expectations after it may fail as a consequence.
void Step(FakeService& fake, const char* path, const std::string& item)
{
    const auto moved = Ask(fake, path, R"({"items":[{)" + item + R"(}]})");
    EXPECT_EQ(moved->GetChildValue("code"), "0") << path << " " << moved->ToJson();
}

TEST(FakeServiceTOrderReceiptChain, AnOrderSavedByItsEditorIsSignedTakenBackAndReturnedOnTheReceiptList)
{
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/insertRZTOrder",
            U8(u8R"({"items":[{"id":"0","order_type":"normal","customer_name":"杭州恒达纺织有限公司",)"
               u8R"("consignor_name":"杭州恒达纺织有限公司","consignee_name":"上海百联仓储有限公司",)"
               u8R"("origin_station":"杭州","dest_station":"上海","receipt_require":"签字盖章",)"
               u8R"("total_fee":"1200","department_id":"12"}]})"));
    // Asserted, not expected: front() on an empty list is undefined, so the test must stop here if
    // the save was refused.
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = Listed(*saved, "id").front();
    const std::string number = Listed(*saved, "order_number").front();

    const auto fresh = Receipt(fake, id);
    EXPECT_EQ(Listed(*fresh, "number"), Values{number});
    // The list shows a new order's receipt state as empty, while the stored field that the last
    // test reads for unsigned orders such as 88101 holds "waiting".
    EXPECT_EQ(Listed(*fresh, "receipt_state"), Values{""});
    // The consignor's earlier orders first, then the new one.
    EXPECT_EQ(
        Listed(*Ask(fake, "/api/queryTReceipt", U8(u8R"({"consignor_name":"杭州恒达纺织有限公司"})")), "id"),
        (Values{"88101", "88105", "88109", "88113", id}));

    // Ends in a comma, so another field has to follow it in the item.
    const std::string department = R"("department_id":"12",)";
    // The steps share the name number_of_op for their count. Here it is read back as
    // number_of_signed, and op_date as receipt_signed_date.
    Step(fake, "/api/signedTReceipt",
         department + R"("number_of_op":"2","op_date":"2026-12-31",)" +
             U8(u8R"("receipt_signer":"李四","remark":"门卫代收",)") + R"("id":")" + id + R"(")");
    const auto signedReceipt = Receipt(fake, id);
    EXPECT_EQ(Listed(*signedReceipt, "receipt_state"), Values{"signed"});
    EXPECT_EQ(Listed(*signedReceipt, "receipt_signer"), Values{U8(u8"李四")});
    EXPECT_EQ(Listed(*signedReceipt, "receipt_signed_date"), Values{"2026-12-31"});
    EXPECT_EQ(Listed(*signedReceipt, "number_of_signed"), Values{"2"});

    // These two calls cannot change places: the last test has the return of a receipt that is
    // merely signed (88103) refused with 409.
    Step(fake, "/api/recvedTReceipt", department + R"("number_of_op":"2","id":")" + id + R"(")");
    Step(fake, "/api/returnedTReceipt", department + R"("number_of_op":"1","id":")" + id + R"(")");
    const auto returned = Receipt(fake, id);
    EXPECT_EQ(Listed(*returned, "receipt_state"), Values{"returned"});
    EXPECT_EQ(Listed(*returned, "number_of_recved"), Values{"2"});
    // Two came back and one went on, so a step that wrote its count into the other's field would
    // show.
    EXPECT_EQ(Listed(*returned, "number_of_returned"), Values{"1"});
    // Sample orders such as 88105 are returned as well, so the new order is looked for at the end
    // of the list instead of as its sole row.
    EXPECT_EQ(
        Listed(*Ask(fake, "/api/queryTReceipt", R"({"receipt_state":"returned","rows":"100"})"), "id").back(),
        id);

    Step(fake, "/api/unreturnedTReceipt", department + R"("id":")" + id + R"(")");
    const auto undone = Receipt(fake, id);
    // Undoing goes back one step, to "recved" and not to "signed", and the count of the undone
    // step reads "0" rather than empty.
    EXPECT_EQ(Listed(*undone, "receipt_state"), Values{"recved"});
    EXPECT_EQ(Listed(*undone, "number_of_returned"), Values{"0"});
}

TEST(FakeServiceTOrderReceiptChain, TheIncomeEditorsFeesAreWhatTheSummarySums)
{
    FakeService fake;
    const auto before = Ask(fake, "/api/queryTOrderSummary", R"({"id":"88103"})");
    ASSERT_EQ(Listed(*before, "id"), Values{"88103"});
    Step(fake, "/api/updateRZTOrderFee", R"("id":"88103","freight":"900","total_fee":"1000.00")");
    const auto read = Ask(fake, "/api/queryRZTOrder", R"({"id":"88103","rz_query_type":"fee","rows":"1"})");
    // The fee reads back as the text that was sent, decimals included, while the summary below
    // gives the same amount as "1000".
    EXPECT_EQ(Listed(*read, "total_fee"), Values{"1000.00"});
    const auto after = Ask(fake, "/api/queryTOrderSummary", R"({"id":"88103"})");
    EXPECT_EQ(Listed(*after, "income"), Values{"1000"});
    EXPECT_EQ(Listed(*after, "expense"), Values{"700"});
    // Profit is income less expense, 1000 - 700 = 300, and the rate is profit over income, 300 /
    // 1000 = 0.3, a fraction and not a percentage.
    EXPECT_EQ(Listed(*after, "profit"), Values{"300"});
    EXPECT_EQ(Listed(*after, "profit_rate"), Values{"0.3"});
}

TEST(FakeServiceTOrderReceiptChain, TheFreightQuotationsAreTheCustomersOnTheRoadAsked)
{
    FakeService fake;
    const auto road =
        Ask(fake, "/api/queryQuotation",
            U8(u8R"({"customer_name":"杭州恒达纺织有限公司","origin_station":"杭州","dest_station":"上海",)"
               u8R"("department_id":"7","rz_query_type":"strict|with_range","business_type":"freight"})"));
    EXPECT_EQ(Listed(*road, "id"), (Values{"9101", "9102"}));
    EXPECT_EQ(Listed(*road, "price_type"), (Values{"weight", "volume"}));
    const auto elsewhere =
        Ask(fake, "/api/queryQuotation",
            U8(u8R"({"customer_name":"杭州恒达纺织有限公司","origin_station":"杭州","dest_station":"拉萨",)"
               u8R"("business_type":"freight"})"));
    // Customer and origin are those of the first request. A road without quotations gives an empty
    // list.
    EXPECT_EQ(Listed(*elsewhere, "id"), Values{});
}

TEST(FakeServiceTOrderReceiptChain, AStepTheReceiptDoesNotAllowIsRefusedWholeAndMovesNothing)
{
    // 88101 waits, 88103 is signed, 88104 taken back, 88105 returned; 88107 waits but its
    // receipt is verified; 88106 is a verified order.
    const struct {
        // Goes into the failure trace alone; the answer is judged by its code and by having a
        // message.
        const char* kind;
        const char* path;
        const char* json;
        const char* code;
    } cases[] = {
        {"out of order", "/api/signedTReceipt", R"({"items":[{"id":"88101"},{"id":"88103"}]})", "409"},
        {"out of order", "/api/unsignedTReceipt", R"({"items":[{"id":"88103"},{"id":"88101"}]})", "409"},
        {"out of order", "/api/recvedTReceipt", R"({"items":[{"id":"88101"},{"id":"88104"}]})", "409"},
        {"out of order", "/api/unrecvedTReceipt", R"({"items":[{"id":"88104"},{"id":"88105"}]})", "409"},
        {"out of order", "/api/returnedTReceipt", R"({"items":[{"id":"88104"},{"id":"88103"}]})", "409"},
        {"out of order", "/api/unreturnedTReceipt", R"({"items":[{"id":"88105"},{"id":"88104"}]})", "409"},
        {"out of order", "/api/signedTReceipt", R"({"items":[{"id":"88107"}]})", "409"},
        {"out of order", "/api/verifyTReceipt", R"({"items":[{"id":"88105"},{"id":"88106"}]})", "409"},
        {"out of order", "/api/unverifyTReceipt", R"({"items":[{"id":"88105"}]})", "409"},
        {"unknown record", "/api/signedTReceipt", R"({"items":[{"id":"88101"},{"id":"88999"}]})", "404"},
        {"unknown record", "/api/updateRZTOrderFee", R"({"items":[{"id":"88999","total_fee":"1"}]})", "404"},
        {"missing field", "/api/recvedTReceipt", R"({"items":[]})", "400"},
        {"missing field", "/api/updateRZTOrderFee", R"({"items":[{"total_fee":"1"}]})", "400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.path + " " + c.json);
        FakeService fake;
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty());
        // The same orders are checked after each row, named in it or not, so a step that lands on
        // the wrong order is caught too.
        EXPECT_EQ(Field(fake, "88101", "receipt_state"), "waiting");
        EXPECT_EQ(Field(fake, "88103", "receipt_state"), "signed");
        EXPECT_EQ(Field(fake, "88104", "receipt_state"), "recved");
        EXPECT_EQ(Field(fake, "88105", "receipt_state"), "returned");
        EXPECT_EQ(Field(fake, "88107", "receipt_state"), "waiting");
        // The verify row names 88105 before 88106, which is verified already; "0" shows that 88105
        // was not verified on the way to the refusal.
        EXPECT_EQ(Field(fake, "88105", "is_verified"), "0");
        EXPECT_EQ(Field(fake, "88106", "is_verified"), "1");
        EXPECT_EQ(Field(fake, "88101", "total_fee"),
                  FakeService().RecordStore().Find(kTOrderRecords, "88101")->at("total_fee"));
    }
}

} // namespace torder_receipt_chain_test
