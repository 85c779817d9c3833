// The distribution centre's lists and the T-order poll read the stand-in's one set of books: what
// a step changes through the branch's paths is what the centre and the poll list next.

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Gathers one field from each row under "items", in the reply's order, so comparing the result
// with a vector checks content, order and count at once. A reply without "items" gives an empty
// vector, just as an empty list does. A row adds an entry whatever the field holds, so the size is
// always the number of rows.
std::vector<std::string> Numbers(const CAPPParamItem& reply, const char* field = "number")
{
    std::vector<std::string> numbers;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children)
            numbers.push_back(item->GetChildValue(field));
    return numbers;
}

TEST(FakeServiceCentreLists, TheCentresReceiptsAreTheBranchsAsTheirStepsLeaveThem)
{
    FakeService fake;
    EXPECT_EQ(Ask(fake, "/api/queryDCSOrderReceipt", "{}")->GetChildValue("total"), "8");
    // The signing goes in by the branch's path and is read back by the centre's, so the checks
    // below hold only if both work on the same receipts.
    ASSERT_EQ(Ask(fake, "/api/signedRZSOrderReceipt", R"({"items":[{"id":"61001","receipt_signer":"Wang"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto signedOnes = Ask(fake, "/api/queryDCSOrderReceipt", R"({"receipt_state":"signed"})");
    // Two rows come back because one receipt, 61003, is signed in the samples already and 61001
    // has just joined it; the waiting, handed-in and sent receipts are filtered out.
    EXPECT_EQ(Numbers(*signedOnes), (std::vector<std::string>{"HZ2612170001", "HZ2612170003"}));
    EXPECT_EQ(RowOf(*signedOnes, "61001")->GetChildValue("receipt_signer"), "Wang");
    // Paged as asked.
    const auto second = Ask(fake, "/api/queryDCSOrderReceipt", R"({"offset":"2","rows":"2"})");
    // The offset counts rows to skip, so offset 2 with rows 2 gives the third and fourth receipts.
    EXPECT_EQ(Numbers(*second), (std::vector<std::string>{"HZ2612170003", "HZ2612170004"}));
    // The total counts all the rows that match the query, not those on the page: 8 here although
    // two were returned.
    EXPECT_EQ(second->GetChildValue("total"), "8");
}

// The centre's 历史记录, 自提库 and 配送库, as their pages ask.
std::unique_ptr<CAPPParamItem> CentreHistory(FakeService& fake)
{
    // No shipping_order_state is asked for, so waybills already fetched stay in this list beside
    // the waiting ones. With rows at 100, well above the eight samples, a row that is not found is
    // really not held by the centre, not cut off by paging.
    return Ask(fake, "/api/queryDCSOrder",
               R"({"rz_query_type":"receipt|fee","site_type":"dest","rows":"100"})");
}

std::unique_ptr<CAPPParamItem> CentrePickups(FakeService& fake)
{
    // Asks the same path as the history but narrows it to pickups still waiting, so a waybill
    // drops out of this list as soon as it is served while the history keeps it.
    return Ask(fake, "/api/queryDCSOrder",
               R"({"rz_query_type":"receipt|fee","site_type":"dest","delivery_type":"pickup",)"
               R"("shipping_order_state":"waiting","rows":"100"})");
}

std::unique_ptr<CAPPParamItem> CentreDeliveries(FakeService& fake)
{
    // Deliveries are read from the inventory path, with two delivery kinds joined by "|". The test
    // below uses it to show that a pickup does not turn up among them.
    return Ask(
        fake, "/api/queryDCSOrderInventory",
        R"({"rz_query_type":"receipt|fee","site_type":"dest","delivery_type":"delivery|home_delivery",)"
        R"("shipping_order_state":"waiting","rows":"100"})");
}

// Drives one waybill through the whole chain by the branch's paths: saved, accepted, put on a
// truck, departed, arrived, and the arrival undone. The centre's lists are asked again after the
// steps that should or should not change them. Each step uses ids taken from earlier replies, so
// the order of the calls matters.
TEST(FakeServiceCentreLists, AWaybillEnteredAndBroughtToTheCentreStandsThereByItsDeliveryKind)
{
    FakeService fake;
    // The centre's samples as the day began: eight, two of them fetched already.
    EXPECT_EQ(Numbers(*CentreHistory(fake)).size(), 8U);
    EXPECT_EQ(Numbers(*CentrePickups(fake)), (std::vector<std::string>{"HZ2612160022", "HZ2612160025"}));

    // 开单 and 受理 of a waybill the consignee fetches, loaded onto a truck in 智能调度.
    const auto saved =
        Ask(fake, "/api/insertRZSOrder",
            reinterpret_cast<const char*>(
                u8R"({"items":[{"consignor_name":"杭州衡远","consignee_name":"宁波港","piece":"6",)"
                u8R"("department_id":"7","dest_station":"宁波","delivery_type":"自提"}]})"));
    const std::string waybill = saved->FindChild("items")->children.front()->GetChildValue("id");
    const std::string number = saved->FindChild("items")->children.front()->GetChildValue("number");
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybill))->GetChildValue("code"), "0");
    // The truck is entered as "loaded" before it carries anything. The next call ties the waybill
    // to it and needs both ids, so the waybill and the truck must exist first.
    const auto truck = Ask(fake, "/api/insertRZTransportOrder",
                           R"({"items":[{"vehicle_number":"ZJ-A5T302","department_id":"7",)"
                           R"("transport_order_state":"loaded","transport_type":"ltll"}]})");
    const std::string order = truck->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_EQ(Ask(fake, "/api/insertRZTransportOrderRelateGoods",
                  R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" + waybill +
                      R"(","iseq":"1"}]})")
                  ->GetChildValue("code"),
              "0");
    // On its way it is not at the centre yet.
    ASSERT_EQ(Ask(fake, "/api/departRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*CentreHistory(fake), waybill), nullptr);

    // Arrived, the centre holds it waiting to be fetched, at its destination.
    ASSERT_EQ(Ask(fake, "/api/arrivedRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    const auto history = CentreHistory(fake);
    // The row points into the reply it was found in, so the reply is kept in a named variable for
    // as long as the row is read.
    const CAPPParamItem* row = RowOf(*history, waybill);
    ASSERT_NE(row, nullptr) << history->ToJson();
    EXPECT_EQ(row->GetChildValue("number"), number);
    // The centre's state is its own: the same waybill reads "waiting" here and "arrived" in the
    // branch's query further down.
    EXPECT_EQ(row->GetChildValue("shipping_order_state"), "waiting");
    // The waybill was entered with the Chinese word 自提; the centre's row carries the code
    // "pickup", which its pages filter by.
    EXPECT_EQ(row->GetChildValue("delivery_type"), "pickup");
    // The station the centre would dispatch to is the dest_station the waybill was entered with.
    EXPECT_EQ(row->GetChildValue("dispatch_station_name"), reinterpret_cast<const char*>(u8"宁波"));
    EXPECT_NE(RowOf(*CentrePickups(fake), waybill), nullptr);
    EXPECT_EQ(RowOf(*CentreDeliveries(fake), waybill), nullptr);
    // A transfer from the centre starts from its stock row.
    const auto stock = Ask(fake, "/api/queryDCSOrderInventory", R"({"id":")" + waybill + R"("})");
    // Comparing with a vector of one number also proves that the id narrows the stock list to this
    // single row.
    EXPECT_EQ(Numbers(*stock), std::vector<std::string>{number});
    // The branch still sees it arrived.
    const auto branch =
        Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":")" + waybill + R"("})");
    EXPECT_EQ(RowOf(*branch, waybill)->GetChildValue("shipping_order_state"), "arrived");

    // The arrival undone, the truck is on its way again and the centre no longer holds it.
    ASSERT_EQ(Ask(fake, "/api/unarrivedRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*CentreHistory(fake), waybill), nullptr);
    EXPECT_EQ(RowOf(*CentrePickups(fake), waybill), nullptr);
    // Back to the eight of the start: undoing the arrival took away the added waybill and no
    // sample with it.
    EXPECT_EQ(Numbers(*CentreHistory(fake)).size(), 8U);
}

// Takes a sample waybill through a fetch and its undoing, checking the step's own answer as well
// as the lists asked afterwards, since a page may rely on either.
TEST(FakeServiceCentreLists, AWaybillFetchedAtTheCentreLeavesItsPickupsUntilTheFetchIsUndone)
{
    FakeService fake;
    // 64005 waits at the centre to be fetched by its customer.
    ASSERT_NE(RowOf(*CentrePickups(fake), "64005"), nullptr);
    const auto taken =
        Ask(fake, "/api/takeDCSOrder",
            reinterpret_cast<const char*>(
                u8R"({"items":[{"id":"64005","department_id":"12","receipt_signer":"赵小兵"}]})"));
    ASSERT_EQ(taken->GetChildValue("code"), "0") << taken->ToJson();
    // The answer is the row as the centre lists it now, so the page shows it fetched at once.
    const CAPPParamItem* answered = RowOf(*taken, "64005");
    ASSERT_NE(answered, nullptr) << taken->ToJson();
    EXPECT_EQ(answered->GetChildValue("shipping_order_state"), "served");
    EXPECT_EQ(answered->GetChildValue("delivery_type"), "pickup");
    EXPECT_EQ(answered->GetChildValue("number"), "HZ2612160025");

    // The pickups ask for waiting waybills only, so the served one is gone from them; the history
    // has no such filter and shows it with its new state.
    EXPECT_EQ(RowOf(*CentrePickups(fake), "64005"), nullptr);
    EXPECT_EQ(RowOf(*CentreHistory(fake), "64005")->GetChildValue("shipping_order_state"), "served");
    // The branch's own state of the waybill is not the centre's.
    const auto branch = Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":"64005"})");
    EXPECT_EQ(RowOf(*branch, "64005")->GetChildValue("shipping_order_state"), "waiting");

    const auto untaken =
        Ask(fake, "/api/untakeDCSOrder", R"({"items":[{"id":"64005","department_id":"12"}]})");
    ASSERT_EQ(untaken->GetChildValue("code"), "0") << untaken->ToJson();
    EXPECT_EQ(RowOf(*untaken, "64005")->GetChildValue("shipping_order_state"), "waiting");
    // The whole list is compared, so undoing the fetch must put 64005 back in its old place, with
    // the other pickup untouched.
    EXPECT_EQ(Numbers(*CentrePickups(fake)), (std::vector<std::string>{"HZ2612160022", "HZ2612160025"}));
}

TEST(FakeServiceCentreLists, AFetchOfAWaybillTheCentreCannotGiveOutIsRefusedAndChangesNothing)
{
    // One refused request: what names the case in a failure's trace, path and body are sent as
    // they stand, and code is the answer expected.
    struct Case {
        const char* what;
        const char* path;
        const char* body;
        const char* code;
    };
    // The codes follow one pattern: 400 when the body has no items or an item has no id, 404 when
    // the id is unknown, 409 when the waybill exists but its state does not allow the step. In the
    // last case 64005 could be fetched alone, but 64008 beside it refuses the whole request.
    const Case cases[] = {
        {"an unknown waybill", "/api/takeDCSOrder", R"({"items":[{"id":"69999","department_id":"12"}]})",
         "404"},
        {"no waybill named", "/api/takeDCSOrder", R"({"items":[{"department_id":"12"}]})", "400"},
        {"no items", "/api/untakeDCSOrder", R"({"department_id":"12"})", "400"},
        {"fetched already", "/api/takeDCSOrder", R"({"items":[{"id":"64004","department_id":"9"}]})", "409"},
        {"never fetched", "/api/untakeDCSOrder", R"({"items":[{"id":"64005","department_id":"12"}]})", "409"},
        {"still at its branch", "/api/takeDCSOrder", R"({"items":[{"id":"60001","department_id":"12"}]})",
         "409"},
        {"one of two fetched already", "/api/takeDCSOrder",
         R"({"items":[{"id":"64005","department_id":"12"},{"id":"64008","department_id":"12"}]})", "409"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeService fake;
        const auto reply = Ask(fake, c.path, c.body);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty());
        const auto history = CentreHistory(fake);
        EXPECT_EQ(RowOf(*history, "64004")->GetChildValue("shipping_order_state"), "served");
        // Guards the request for two waybills: had the items been applied one by one, 64005 would
        // read "served" here although the answer was a refusal.
        EXPECT_EQ(RowOf(*history, "64005")->GetChildValue("shipping_order_state"), "waiting");
        EXPECT_EQ(RowOf(*history, "60001"), nullptr);
    }
}

// Signs, sends and undoes through the centre's paths, and reads some results by the branch's query
// and others by the centre's, so a step kept on one side only would show.
TEST(FakeServiceCentreLists, TheCentresReceiptStepsMoveTheStoredReceipts)
{
    FakeService fake;
    // Asks the list anew on each call, so it gives the state after the latest step. The text is
    // returned by value, since the reply it comes from is gone once the lambda returns.
    const auto stateOf = [&fake](const char* id) {
        return RowOf(*Ask(fake, "/api/queryDCSOrderReceipt", R"({"rows":"100"})"), id)
            ->GetChildValue("receipt_state");
    };
    ASSERT_EQ(
        Ask(fake, "/api/signedDCSOrderReceipt",
            R"({"items":[{"id":"61001","receipt_signer":"Li","receipt_signer_idnumber":"3301","number_of_op":"2"}]})")
            ->GetChildValue("code"),
        "0");
    const auto signedFor = Ask(fake, "/api/queryRZSOrderReceipt", R"({"id":"61001"})");
    const CAPPParamItem* signedRow = RowOf(*signedFor, "61001");
    ASSERT_NE(signedRow, nullptr);
    EXPECT_EQ(signedRow->GetChildValue("receipt_state"), "signed");
    EXPECT_EQ(signedRow->GetChildValue("receipt_signer"), "Li");
    EXPECT_EQ(signedRow->GetChildValue("receipt_signer_idnumber"), "3301");
    // The count sent as number_of_op is stored under another name, number_of_signed.
    EXPECT_EQ(signedRow->GetChildValue("number_of_signed"), "2");

    // 回单发出 of a signed and a handed-in receipt together, then one taken back.
    ASSERT_EQ(Ask(fake, "/api/sentDCSOrderReceipt", R"({"items":[{"id":"61003"},{"id":"61004"}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(stateOf("61003"), "sent");
    EXPECT_EQ(stateOf("61004"), "sent");
    ASSERT_EQ(Ask(fake, "/api/unsentDCSOrderReceipt", Named("61004"))->GetChildValue("code"), "0");
    // Undoing a sending restores the state the receipt had before it: 61004 was handed in, so it
    // returns to "handin" and not to "signed", although 61003 was sent from "signed" in the same
    // request.
    EXPECT_EQ(stateOf("61004"), "handin");
    ASSERT_EQ(Ask(fake, "/api/unsignedDCSOrderReceipt", Named("61001"))->GetChildValue("code"), "0");
    EXPECT_EQ(stateOf("61001"), "waiting");
    // Unsigning also resets the count of signed copies, from 2 to 0, and the branch's query shows
    // it.
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZSOrderReceipt", R"({"id":"61001"})"), "61001")
                  ->GetChildValue("number_of_signed"),
              "0");
}

TEST(FakeServiceCentreLists, ACentreReceiptStepTheReceiptDoesNotTakeIsRefusedAndChangesNothing)
{
    struct Case {
        const char* what;
        const char* path;
        const char* body;
        const char* code;
    };
    // As with the fetches, 400 is for a body without items or ids, 404 for an unknown id and 409
    // for a state that does not fit. In the last case 61003 could be sent, but 61005 is sent
    // already, so neither may move.
    const Case cases[] = {
        {"an unknown receipt", "/api/signedDCSOrderReceipt", R"({"items":[{"id":"69999"}]})", "404"},
        {"no receipt named", "/api/sentDCSOrderReceipt", R"({"items":[{"receipt_signer":"Li"}]})", "400"},
        {"no items", "/api/unsentDCSOrderReceipt", "{}", "400"},
        {"signed already", "/api/signedDCSOrderReceipt", R"({"items":[{"id":"61003"}]})", "409"},
        {"never signed", "/api/unsignedDCSOrderReceipt", R"({"items":[{"id":"61001"}]})", "409"},
        {"still waiting", "/api/sentDCSOrderReceipt", R"({"items":[{"id":"61001"}]})", "409"},
        {"never sent", "/api/unsentDCSOrderReceipt", R"({"items":[{"id":"61004"}]})", "409"},
        {"one of two sent already", "/api/sentDCSOrderReceipt",
         R"({"items":[{"id":"61003"},{"id":"61005"}]})", "409"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sample states are checked after every case, so each starts from fresh samples.
        FakeService fake;
        const auto reply = Ask(fake, c.path, c.body);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty());
        const auto receipts = Ask(fake, "/api/queryDCSOrderReceipt", R"({"rows":"100"})");
        EXPECT_EQ(RowOf(*receipts, "61001")->GetChildValue("receipt_state"), "waiting");
        // Would read "sent" if the request for 61003 and 61005 had been half carried out.
        EXPECT_EQ(RowOf(*receipts, "61003")->GetChildValue("receipt_state"), "signed");
        EXPECT_EQ(RowOf(*receipts, "61004")->GetChildValue("receipt_state"), "handin");
        EXPECT_EQ(RowOf(*receipts, "61005")->GetChildValue("receipt_state"), "sent");
    }
}

TEST(FakeServiceCentreLists, TheCentresTransfersAreItsOwnAndNarrowedByState)
{
    FakeService fake;
    EXPECT_EQ(Numbers(*Ask(fake, "/api/queryDCTransferOrder", R"({"rz_query_type":"fee|finance"})")),
              (std::vector<std::string>{"ZZ2612180101", "ZZ2612180102", "ZZ2612180103"}));
    // The same path with a state leaves one of the three transfers, so the filter is applied and
    // not ignored.
    EXPECT_EQ(Numbers(*Ask(fake, "/api/queryDCTransferOrder", R"({"transfer_order_state":"working"})")),
              (std::vector<std::string>{"ZZ2612180102"}));
    const auto branch =
        Ask(fake, "/api/queryRZTransferOrder", R"({"rz_query_type":"fee|finance","rows":"100"})");
    // The row is looked up by its number instead of its id. The branch's query asks for 100 rows,
    // so that the transfer's absence is not an effect of paging.
    EXPECT_EQ(RowOf(*branch, "number", "ZZ2612180101"), nullptr);
}

TEST(FakeServiceCentreLists, TheNewOrderPollListsTheOrdersNotYetAccepted)
{
    FakeService fake;
    // T-orders carry their number in order_number, so the field is named here instead of the
    // default.
    EXPECT_EQ(Numbers(*Ask(fake, "/api/queryRZTOrderNew", R"({"offset":"0","rows":"20"})"), "order_number"),
              (std::vector<std::string>{"TO2612100103"}));
    ASSERT_EQ(Ask(fake, "/api/acceptRZTOrder", R"({"items":[{"id":"88103"}]})")->GetChildValue("code"), "0");
    // The default field does for this check: any row left would still add an entry, so an empty
    // vector means that no order is listed. Accepting 88103 therefore removed the one order the
    // poll had.
    EXPECT_TRUE(Numbers(*Ask(fake, "/api/queryRZTOrderNew", R"({"offset":"0","rows":"20"})")).empty());
}

} // namespace
