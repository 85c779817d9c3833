// The customer orders and their expenses in the stand-in's one set of books: an order entered,
// changed and moved through its steps is what the order list, the expense list and the
// statement's customer picker read next; each refusal leaves both lists as they were.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace customer_order_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// Returns one field of every order the request lists, one string per row in list order. An empty
// vector therefore means no order was listed, and a comparison with a one-element vector also
// checks that just one was.
std::vector<std::string> Shown(FakeService& fake, const std::string& json, const char* field)
{
    return Listed(*Ask(fake, "/api/queryRZOrder", json), field);
}

// Builds the body that names one record, for orders and expenses alike: 66101 gives
// {"items":[{"id":"66101"}]}.
std::string Items(const std::string& id)
{
    return R"({"items":[{"id":")" + id + R"("}]})";
}

// Returns the reply's code without checking it, so the caller chooses between a fatal ASSERT,
// where later steps need this one, and an EXPECT. The rest of the reply is dropped; a test that
// needs the message or the new id calls Ask itself.
std::string CodeOf(FakeService& fake, const std::string& path, const std::string& json)
{
    return Ask(fake, path, json)->GetChildValue("code");
}

// The customers the order statement's picker offers.
std::vector<std::string> PickerCustomers(FakeService& fake)
{
    // The request asks for up to 100 rows, so that a new customer is not missed behind a short
    // page.
    return Listed(*Ask(fake, "/api/queryStatementConsignor", R"({"table_name":"order","rows":"100"})"),
                  "name");
}

// Compares whole names; a part of a name does not count as offered.
bool Offers(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Takes one order from waiting_accept through accepted and doing to done and verified, then back
// out by unverifying, voiding and deleting. Each step relies on the state the one before it left,
// so a step cannot be moved or dropped on its own.
TEST(FakeServiceCustomerOrders, AnOrderEnteredChangedAndSteppedIsWhatEveryListReadsNext)
{
    FakeService fake;
    const std::string customer = U8(u8"绍兴新纺织品有限公司");
    // The form deliberately sends order_state "done", to be overruled in the reply, and id "0" for
    // a new record.
    const auto entered = Ask(
        fake, "/api/insertRZOrder",
        R"({"items":[{"id":"0","customer_name":")" + customer +
            R"(","order_type":"transport","po_time":"2026-12-19 09:00:00","freight":"300","order_state":"done"}]})");
    ASSERT_EQ(entered->GetChildValue("code"), "0") << entered->ToJson();
    // The exact id matters beyond this line: it is written out in the requests below, and the last
    // insertion expects the one after it.
    EXPECT_EQ(Listed(*entered, "id"), std::vector<std::string>{"66101"});
    // The last four digits count up behind DD261219. The order entered at the end of the test
    // sends no po_time and still gets the same prefix with 0002.
    EXPECT_EQ(Listed(*entered, "number"), std::vector<std::string>{"DD2612190001"});
    // The service gives the first state whatever the form sent.
    EXPECT_EQ(Listed(*entered, "order_state"), std::vector<std::string>{"waiting_accept"});
    // The form did not send this flag. It may not: a form that carries is_verified is refused with
    // 400 in the table below.
    EXPECT_EQ(Listed(*entered, "is_verified"), std::vector<std::string>{"0"});

    // The new order heads the list, above the samples, and is found by a part of its customer.
    EXPECT_EQ(Shown(fake, R"({"offset":"0","rows":"2"})", "number"),
              (std::vector<std::string>{"DD2612190001", "DD26121012"}));
    EXPECT_EQ(Shown(fake, U8(u8R"({"customer_name":"新纺织"})"), "id"), std::vector<std::string>{"66101"});
    EXPECT_TRUE(Offers(PickerCustomers(fake), customer));

    // Changed, it keeps its number and state and counts the change.
    const std::string one = R"({"id":"66101"})";
    // A state and an empty number in a change are passed over, not refused: the code is 0 and the
    // reads below find both as they were.
    ASSERT_EQ(CodeOf(fake, "/api/updateRZOrder",
                     R"({"items":[{"id":"66101","remark":"A","order_state":"done","number":""}]})"),
              "0");
    EXPECT_EQ(Shown(fake, one, "remark"), std::vector<std::string>{"A"});
    EXPECT_EQ(Shown(fake, one, "number"), std::vector<std::string>{"DD2612190001"});
    EXPECT_EQ(Shown(fake, one, "order_state"), std::vector<std::string>{"waiting_accept"});
    // One change gives 1, so entering the order is not counted as a change.
    EXPECT_EQ(Shown(fake, one, "update_count"), std::vector<std::string>{"1"});

    // Accepted once; accepting it again is out of order and names it.
    ASSERT_EQ(CodeOf(fake, "/api/acceptRZOrder", Items("66101")), "0");
    EXPECT_EQ(Shown(fake, one, "order_state"), std::vector<std::string>{"accepted"});
    // The whole reply is kept because the message is read too. The request gives only the id, yet
    // the message has to carry the order's number, which is what a user knows it by.
    const auto again = Ask(fake, "/api/acceptRZOrder", Items("66101"));
    EXPECT_EQ(again->GetChildValue("code"), "409");
    EXPECT_NE(again->GetChildValue("msg").find("DD2612190001"), std::string::npos) << again->ToJson();

    // An expense paid on it is listed with the order's columns as they stand now.
    const auto expense = Ask(fake, "/api/insertRZOrderExpense",
                             U8(u8R"({"items":[{"order_id":"66101","supplier":"杭州顺达物流有限公司",)"
                                u8R"("r_freight":"120"}]})"));
    ASSERT_EQ(expense->GetChildValue("code"), "0") << expense->ToJson();
    EXPECT_EQ(Listed(*expense, "id"), std::vector<std::string>{"55101"});
    // This step moves the order from accepted to doing and sets its batch count to 1. It comes
    // after the expense was entered on purpose: the expense list has to show "doing", not the
    // state at the time of entry.
    ASSERT_EQ(CodeOf(fake, "/api/translateRZOrder", Items("66101")), "0");
    EXPECT_EQ(Shown(fake, one, "batch_count"), std::vector<std::string>{"1"});
    const auto expenses = Ask(fake, "/api/queryRZOrderExpense", R"({"order_id":"66101"})");
    EXPECT_EQ(Listed(*expenses, "number"), std::vector<std::string>{"DD2612190001"});
    EXPECT_EQ(Listed(*expenses, "order_state"), std::vector<std::string>{"doing"});
    EXPECT_EQ(Listed(*expenses, "r_freight"), std::vector<std::string>{"120"});
    // With this query type each order row carries its expenses as a nested list, so the same
    // expense is checked by a second way of reading it.
    const auto withExpenses =
        Ask(fake, "/api/queryRZOrder", R"({"id":"66101","rz_query_type":"fee|expense"})");
    const CAPPParamItem* nested = RowOf(*withExpenses, "66101")->FindChild("RZ_ORDER_EXPENSE");
    // Fatal, because the lines below read through this pointer.
    ASSERT_NE(nested, nullptr) << withExpenses->ToJson();
    // Fatal as well: front() on an empty list is undefined.
    ASSERT_EQ(nested->children.size(), 1U);
    EXPECT_EQ(nested->children.front()->GetChildValue("supplier"), U8(u8"杭州顺达物流有限公司"));

    // Done and verified, it is the books' as it stands: its header and fees no longer change.
    ASSERT_EQ(CodeOf(fake, "/api/doneRZOrder", Items("66101")), "0");
    // Verifying needs an order that is past waiting: the refusal table gets 409 for 66001, which
    // still waits to be accepted.
    ASSERT_EQ(CodeOf(fake, "/api/verifyRZOrder", Items("66101")), "0");
    EXPECT_EQ(Shown(fake, one, "is_verified"), std::vector<std::string>{"1"});
    EXPECT_EQ(Shown(fake, one, "is_done"), std::vector<std::string>{"1"});
    EXPECT_EQ(CodeOf(fake, "/api/updateRZOrder", R"({"items":[{"id":"66101","remark":"B"}]})"), "409");
    // The fees have a path of their own, so the block on verified orders is checked there as well
    // as on the header.
    EXPECT_EQ(CodeOf(fake, "/api/updateRZOrderFee", R"({"items":[{"id":"66101","freight":"1"}]})"), "409");
    // Still the 300 from the entry form, not the 1 of the refused request.
    EXPECT_EQ(Shown(fake, one, "freight"), std::vector<std::string>{"300"});

    // Unverified, voided and deleted, it is gone from every list with its expense, and neither its
    // id nor its number is given again.
    ASSERT_EQ(CodeOf(fake, "/api/unverifyRZOrder", Items("66101")), "0");
    ASSERT_EQ(CodeOf(fake, "/api/invalidRZOrder", Items("66101")), "0");
    ASSERT_EQ(CodeOf(fake, "/api/deleteRZOrder", Items("66101")), "0");
    EXPECT_TRUE(Shown(fake, one, "id").empty());
    EXPECT_TRUE(Listed(*Ask(fake, "/api/queryRZOrderExpense", R"({"order_id":"66101"})"), "id").empty());
    // The customer was offered while the order stood, so the picker follows the orders held and
    // not a list of its own.
    EXPECT_FALSE(Offers(PickerCustomers(fake), customer));
    // A customer name alone is enough to enter an order. Taking the highest id still held and
    // adding one could give 66101 again after the deletion; the next order must get 66102.
    const auto next = Ask(fake, "/api/insertRZOrder", R"({"items":[{"customer_name":"A"}]})");
    EXPECT_EQ(Listed(*next, "id"), std::vector<std::string>{"66102"});
    EXPECT_EQ(Listed(*next, "number"), std::vector<std::string>{"DD2612190002"});
}

// Uses sample expense 55001, which shares order 66002 with 55002. The refused requests are
// repeated once the expense is unverified, and voiding and deleting then succeed, so it was the
// verified flag that held them back.
TEST(FakeServiceCustomerOrders, AnExpenseChangedAndSteppedIsWhatTheExpenseListReadsNext)
{
    FakeService fake;
    const std::string one = R"({"id":"55001"})";
    ASSERT_EQ(CodeOf(fake, "/api/updateRZOrderExpense", R"({"items":[{"id":"55001","r_freight":"88"}]})"),
              "0");
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryRZOrderExpense", one), "r_freight"),
              std::vector<std::string>{"88"});
    ASSERT_EQ(CodeOf(fake, "/api/verifyRZOrderExpense", Items("55001")), "0");
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryRZOrderExpense", one), "is_verified"),
              std::vector<std::string>{"1"});
    // Verified, it is neither changed, voided nor deleted.
    EXPECT_EQ(CodeOf(fake, "/api/updateRZOrderExpense", R"({"items":[{"id":"55001","r_freight":"1"}]})"),
              "409");
    EXPECT_EQ(CodeOf(fake, "/api/invalidRZOrderExpense", Items("55001")), "409");
    EXPECT_EQ(CodeOf(fake, "/api/deleteRZOrderExpense", Items("55001")), "409");
    ASSERT_EQ(CodeOf(fake, "/api/unverifyRZOrderExpense", Items("55001")), "0");
    ASSERT_EQ(CodeOf(fake, "/api/invalidRZOrderExpense", Items("55001")), "0");
    ASSERT_EQ(CodeOf(fake, "/api/deleteRZOrderExpense", Items("55001")), "0");
    EXPECT_TRUE(Listed(*Ask(fake, "/api/queryRZOrderExpense", one), "id").empty());
    // The other expense of the same order is still listed, so the deletion went by the expense's
    // id and not by its order.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryRZOrderExpense", R"({"order_id":"66002"})"), "id"),
              std::vector<std::string>{"55002"});
}

TEST(FakeServiceCustomerOrders, EveryNewStandInStartsFromTheSampleOrders)
{
    std::vector<std::string> samples;
    {
        FakeService first;
        samples = Shown(first, "{}", "order_state");
        // Three kinds of change are made: an order moved, an order added and an expense verified,
        // so that both lists would show anything carried over.
        ASSERT_EQ(CodeOf(first, "/api/acceptRZOrder", Items("66001")), "0");
        ASSERT_EQ(CodeOf(first, "/api/insertRZOrder", R"({"items":[{"customer_name":"A"}]})"), "0");
        ASSERT_EQ(CodeOf(first, "/api/verifyRZOrderExpense", Items("55001")), "0");
        ASSERT_NE(Shown(first, "{}", "order_state"), samples);
    }
    FakeService second;
    // Compares the states row by row, so an extra order, a missing one or a moved one shows.
    EXPECT_EQ(Shown(second, "{}", "order_state"), samples);
    EXPECT_EQ(Listed(*Ask(second, "/api/queryRZOrderExpense", R"({"id":"55001"})"), "is_verified"),
              std::vector<std::string>{"0"});
}

// The orders and the order interfaces name their customers as the customer page keeps them: by a
// stored customer's id and under its name.
TEST(FakeServiceCustomerOrders, EverySampleOrderAndInterfaceNamesAStoredCustomerByItsIdAndName)
{
    FakeService fake;
    for (const char* path : {"/api/queryRZOrder", "/api/queryOrderIF"}) {
        const auto listed = Ask(fake, path, R"({"offset":"0","rows":"100"})");
        const CAPPParamItem* items = listed->FindChild("items");
        ASSERT_NE(items, nullptr) << path;
        // An empty list would skip the loop below and let the test pass without checking a single
        // row.
        ASSERT_FALSE(items->children.empty()) << path;
        for (const auto& row : items->children) {
            SCOPED_TRACE(std::string(path) + " " + row->GetChildValue("id"));
            // Looks the customer up by id and then compares the name, so a row that joins one
            // customer's id with another's name fails.
            const auto customer =
                fake.RecordStore().Find(kCustomerRecords, row->GetChildValue("customer_id"));
            // Fatal, because the record is read through on the next line.
            ASSERT_TRUE(customer) << row->GetChildValue("customer_id");
            EXPECT_EQ(customer->at("name"), row->GetChildValue("customer_name"));
        }
    }
}

// 66001 and 66009 wait to be accepted, 66002 is accepted, 66006 done and verified, 66007 rejected,
// 66008 rejected and voided, 66011 accepted and verified; expense 55006 is verified.
const StoreRefusal kOrderRefusals[] = {
    {"ChangingAnUnknownOrder", "/api/updateRZOrder", R"({"items":[{"id":"66999","remark":"A"}]})", "404",
     "66999"},
    {"ChangingAnOrderWithoutItsId", "/api/updateRZOrder", R"({"items":[{"remark":"A"}]})", "400"},
    {"EnteringAnOrderWithoutItsCustomer", "/api/insertRZOrder",
     R"({"items":[{"customer_name":"A"},{"order_type":"transport"}]})", "400"},
    {"EnteringWhatTheServiceKeeps", "/api/insertRZOrder",
     R"({"items":[{"customer_name":"A","is_verified":"1"}]})", "400"},
    {"EnteringNoOrder", "/api/insertRZOrder", R"({"items":[]})", "400"},
    {"ChangingAVerifiedOrder", "/api/updateRZOrder", R"({"items":[{"id":"66006","remark":"A"}]})", "409",
     "DD26121006"},
    {"ChangingTheFeesOfAVerifiedOrder", "/api/updateRZOrderFee",
     R"({"items":[{"id":"66011","freight":"1"}]})", "409", "DD26121011"},
    {"ChangingTheFeesOfAnUnknownOrder", "/api/updateRZOrderFee",
     R"({"items":[{"id":"66999","freight":"1"}]})", "404", "66999"},
    {"AcceptingAnUnknownOrder", "/api/acceptRZOrder", R"({"items":[{"id":"66001"},{"id":"66999"}]})", "404",
     "66999"},
    {"AcceptingAnAcceptedOrder", "/api/acceptRZOrder", R"({"items":[{"id":"66001"},{"id":"66002"}]})", "409",
     "DD26121002"},
    {"AcceptingNoOrder", "/api/acceptRZOrder", R"({"items":[]})", "400"},
    {"VerifyingAWaitingOrder", "/api/verifyRZOrder", R"({"items":[{"id":"66002"},{"id":"66001"}]})", "409",
     "DD26121001"},
    {"UndoingAVerifiedOrder", "/api/undoneRZOrder", R"({"items":[{"id":"66006"}]})", "409", "DD26121006"},
    {"TranslatingAWaitingOrder", "/api/translateRZOrder", R"({"items":[{"id":"66002"},{"id":"66009"}]})",
     "409", "DD26121009"},
    {"VoidingAVerifiedOrder", "/api/invalidRZOrder", R"({"items":[{"id":"66007"},{"id":"66011"}]})", "409",
     "DD26121011"},
    {"ReopeningAnOpenOrder", "/api/uncloseRZOrder", R"({"items":[{"id":"66001"}]})", "409", "DD26121001"},
    {"DeletingAValidOrder", "/api/deleteRZOrder", R"({"items":[{"id":"66008"},{"id":"66007"}]})", "409",
     "DD26121007"},
    {"EnteringAnExpenseOnAnUnknownOrder", "/api/insertRZOrderExpense", R"({"items":[{"order_id":"66999"}]})",
     "404", "66999"},
    {"EnteringAnExpenseWithoutItsOrder", "/api/insertRZOrderExpense", R"({"items":[{"r_freight":"1"}]})",
     "400"},
    {"EnteringAnExpenseOnAVerifiedOrder", "/api/insertRZOrderExpense", R"({"items":[{"order_id":"66006"}]})",
     "409", "DD26121006"},
    {"ChangingAnUnknownExpense", "/api/updateRZOrderExpense", R"({"items":[{"id":"55999","r_freight":"1"}]})",
     "404", "55999"},
    {"ChangingAVerifiedExpense", "/api/updateRZOrderExpense", R"({"items":[{"id":"55006","r_freight":"1"}]})",
     "409", "DD26121006"},
    {"UnverifyingAnOpenExpense", "/api/unverifyRZOrderExpense", R"({"items":[{"id":"55001"}]})", "409",
     "DD26121002"},
    {"DeletingAnUnknownExpense", "/api/deleteRZOrderExpense", R"({"items":[{"id":"55001"},{"id":"55999"}]})",
     "404", "55999"},
};

// Adds nothing to its base; it gives the suite its name and sets StoreRefusal as the type of its
// cases.
class CustomerOrderRefusal : public testing::TestWithParam<StoreRefusal>
{
};

// Runs once for each row of the table. Where a row sends two items, the first is usually one that
// could pass: 66001 may be accepted and 66002 already is, so accepting item by item would leave
// 66001 changed in the order list.
TEST_P(CustomerOrderRefusal, IsInTheServicesMannerAndChangesNoRecord)
{
    // Each entry gives a list's path, its request and the fields to compare. Both lists are named
    // for every case, so a refused order request that touched an expense would show too. A field
    // that a new case tries to change has to be added here, or the change goes unseen.
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), {{"/api/queryRZOrder",
                                                      R"({"rows":"100"})",
                                                      {"id", "number", "order_state", "is_verified",
                                                       "is_invalid", "is_closed", "remark", "freight"}},
                                                     {"/api/queryRZOrderExpense",
                                                      R"({"rows":"100"})",
                                                      {"id", "is_verified", "is_invalid", "r_freight"}}});
}

// The case's name becomes the end of the test's name, as in
// Kinds/CustomerOrderRefusal.IsInTheServicesMannerAndChangesNoRecord/AcceptingNoOrder. GoogleTest
// requires these names to be unique and made of letters, digits and underscores, so a new row may
// not repeat a name or use spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, CustomerOrderRefusal, testing::ValuesIn(kOrderRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace customer_order_chain_test
