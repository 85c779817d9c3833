// The fleet's dispatch orders in the stand-in's one set of books: an order for a vehicle entered at
// the register is listed, shows its goods line and its receipt at 回单管理, goes through its steps
// in order and is covered by a claim; each refusal leaves the books as they were.

#include "tests/support/FakeServiceFleetDispatchChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fleet_dispatch_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// Joins the ids into the body that the step paths take. The comma is written only once items holds
// something, so {"73006", "73007"} becomes {"items":[{"id":"73006"},{"id":"73007"}]} and an empty
// vector becomes {"items":[]}. Nothing is escaped, so an id must not contain quotes or
// backslashes.
std::string Ids(const std::vector<std::string>& ids)
{
    std::string items;
    for (const std::string& id : ids)
        items += std::string(items.empty() ? "" : ",") + R"({"id":")" + id + R"("})";
    return R"({"items":[)" + items + "]}";
}

// An order as the editor sends it: the header with the plate and one goods line.
std::string Order(const std::string& id, const std::string& plate, const std::string& dest = U8(u8"合肥"))
{
    // An empty id enters a new order and a stored id changes that one. The arguments are spliced
    // in unescaped, and the literals holding Chinese text go through U8 so that they can be joined
    // to ordinary strings. The body names no driver, state or number, so a test that finds these
    // on the order knows they were not sent.
    return R"({"items":[{"id":")" + id + R"(","department_id":"12","vehicle_number":")" + plate +
           U8(u8R"(","origin_station":"萧山","dest_station":")") + dest +
           U8(u8R"(","consignor_name":"杭州天禾电器有限公司","settlement_type":"monthly","monthly":"3200","number_of_receipt":"1",)") +
           U8(u8R"("DISPATCH_GOODS_INFO":[{"iseq":"1","goods_name":"空调外机","piece":"64","weight":"7.8"}]}]})");
}

// Reads the store directly instead of through a query path, so a check does not depend on a list's
// filters. "(none)" means the record is gone, while an empty string means it is held without that
// field or with an empty one.
std::string FieldOf(FakeService& fake, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(kFleetDispatchRecords, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

TEST(FakeServiceFleetDispatchChain, AnOrderForANewVehicleIsListedWithItsGoodsAndReceiptAndMovesInOrder)
{
    FakeService fake;
    const std::string plate = U8(u8"浙A1F990");
    // The vehicle has to be entered first, since an order for a plate the register lacks is
    // answered with 404. ASSERT ends the test here because everything below needs the vehicle.
    ASSERT_EQ(
        Ask(fake, "/api/insertVehicle",
            U8(u8R"({"items":[{"id":"","vehicle_number":"浙A1F990","driver_name":"吴国平","driver_phone":"13858001234"}]})"))
            ->GetChildValue("code"),
        "0");
    // The id is copied into a string before the temporary query result is destroyed. front() needs
    // at least one match, which is why the insert is asserted first.
    const std::string vehicle =
        fake.RecordStore().Query(kVehicleRecords, {{"vehicle_number", {plate}}}).front().at("id");

    const auto saved = Ask(fake, "/api/insertDispatch", Order("", plate));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    // The id is taken from the reply, and the later requests are built from it.
    const std::string id = Listed(*saved, "id").front();
    EXPECT_EQ(id, "74001");
    EXPECT_EQ(Listed(*saved, "number").front(), "PC2612190001");
    // No state was sent, so "waiting" is what a new order is given.
    EXPECT_EQ(Listed(*saved, "dispatch_state").front(), "waiting");
    // The driver is the register vehicle's, where the editor names none.
    EXPECT_EQ(FieldOf(fake, id, "driver_name"), U8(u8"吴国平"));
    EXPECT_EQ(FieldOf(fake, id, "driver_phone"), "13858001234");
    EXPECT_EQ(FieldOf(fake, id, "vehicle_id"), vehicle);
    // Only department_id 12 was sent; the name is filled in on saving.
    EXPECT_EQ(FieldOf(fake, id, "department_name"), U8(u8"杭州顺达物流"));

    // The list shows it first; its goods line is one row of the goods list; 回单管理 has it to sign.
    const auto listed = Ask(fake, "/api/queryDispatch", R"({"offset":"0","rows":"40"})");
    // Forty rows are asked for and 13 orders are expected, so the first entry and the count both
    // describe the whole list and not a cut page.
    EXPECT_EQ(Listed(*listed, "number").front(), "PC2612190001");
    // With the 8 sample orders and the 4 of the write-off page.
    EXPECT_EQ(Listed(*listed, "id").size(), 13U);
    const auto goods = Ask(fake, "/api/queryDispatchGoods", R"({"number":"PC2612190001"})");
    EXPECT_EQ(Listed(*goods, "dispatch_id"), std::vector<std::string>{id});
    // The goods row's id is the order's id followed by 1: order 74001 gives 740011.
    EXPECT_EQ(Listed(*goods, "id"), std::vector<std::string>{id + "1"});
    EXPECT_EQ(Listed(*goods, "goods_name"), std::vector<std::string>{U8(u8"空调外机")});
    // The goods line was sent without a plate, so the row has to take it from its order.
    EXPECT_EQ(Listed(*goods, "vehicle_number"), std::vector<std::string>{plate});
    const auto receipts = Ask(fake, "/api/queryDispatchReceipt", R"({"offset":"0","rows":"40"})");
    // The whole vector is compared, so both order and absence matter: the new order leads, and
    // 73004, which the refusal cases below use as a voided order, must not appear.
    EXPECT_EQ(Listed(*receipts, "id"), (std::vector<std::string>{id, "73001", "73002", "73003", "73008"}));
    EXPECT_EQ(Listed(*receipts, "receipt_state").front(), "");
    const auto drivers = Ask(fake, "/api/queryDispatchDriver", "{}");
    const std::vector<std::string> driverNames = Listed(*drivers, "driver_name");
    // Only membership is checked, so other drivers in the list do not disturb the test.
    EXPECT_NE(std::find(driverNames.begin(), driverNames.end(), U8(u8"吴国平")), driverNames.end());

    // The receipt is signed, taken back and verified, each step on the stored order.
    ASSERT_EQ(
        Ask(fake, "/api/signedDispatchReceipt",
            R"({"items":[{"id":")" + id +
                U8(u8R"(","number_of_op":"1","receipt_signer":"何伟","op_date":"2026-12-19 10:00:00"}]})"))
            ->GetChildValue("code"),
        "0");
    EXPECT_EQ(FieldOf(fake, id, "receipt_state"), "signed");
    EXPECT_EQ(FieldOf(fake, id, "receipt_signer"), U8(u8"何伟"));
    // The time of day is dropped: "2026-12-19 10:00:00" was sent and the date alone is kept.
    EXPECT_EQ(FieldOf(fake, id, "receipt_signed_date"), "2026-12-19");
    ASSERT_EQ(
        Ask(fake, "/api/recvedDispatchReceipt", R"({"items":[{"id":")" + id + R"(","number_of_op":"1"}]})")
            ->GetChildValue("code"),
        "0");
    // The count comes from the request's number_of_op, and taking back is possible only because
    // the receipt was signed first.
    EXPECT_EQ(FieldOf(fake, id, "number_of_recved"), "1");
    ASSERT_EQ(Ask(fake, "/api/verifyDispatchReceipt", Ids({id}))->GetChildValue("code"), "0");
    const auto verifiedReceipt = Ask(fake, "/api/queryDispatchReceipt", R"({"number":"PC2612190001"})");
    // Verifying sets a flag of its own and leaves the receipt's state at "recved".
    EXPECT_EQ(Listed(*verifiedReceipt, "receipt_state"), std::vector<std::string>{"recved"});
    EXPECT_EQ(Listed(*verifiedReceipt, "is_verified"), std::vector<std::string>{"1"});
    // The receipt's verification is not the order's.
    EXPECT_EQ(FieldOf(fake, id, "is_verified"), "0");

    // A claim covers the order; a change is stored until the order is verified.
    const auto claim = Ask(
        fake, "/api/insertOperation",
        R"({"items":[{"id":"","department_id":"12","vehicle_number":")" + plate +
            U8(u8R"(","claimant":"吴国平","op_date":"2026-12-19","DISPATCH_EXPENSE":[{"fee_type":"fuel_fee","amount":"900"}],"DISPATCH":[{"id":")") +
            id + R"(","iseq":"1"}]}]})");
    ASSERT_EQ(claim->GetChildValue("code"), "0") << claim->ToJson();
    // The order is looked up by the new claim's id. Finding exactly this one shows that the
    // DISPATCH entry in the claim's body tied the two together.
    const auto covered = Ask(fake, "/api/queryDispatch",
                             R"({"fleet_operation_id":")" + Listed(*claim, "id").front() + R"("})");
    EXPECT_EQ(Listed(*covered, "number"), std::vector<std::string>{"PC2612190001"});
    // The destination differs from Order's default, so the stored change can be told from the
    // first save. Neither the claim nor the verified receipt blocks it.
    ASSERT_EQ(Ask(fake, "/api/updateDispatch", Order(id, plate, U8(u8"蚌埠")))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, id, "dest_station"), U8(u8"蚌埠"));
    // Order sends no number, so a change must keep the one given at the first save.
    EXPECT_EQ(FieldOf(fake, id, "number"), "PC2612190001");
    ASSERT_EQ(Ask(fake, "/api/verifyDispatch", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, id, "is_verified"), "1");
    // Verification is held apart from dispatch_state, which stays as it was.
    EXPECT_EQ(FieldOf(fake, id, "dispatch_state"), "waiting");
    // The same kind of change that was accepted before verification now meets 409.
    EXPECT_EQ(Ask(fake, "/api/updateDispatch", Order(id, plate))->GetChildValue("code"), "409");
    // The verification is taken back first, because voiding a verified order is refused with 409.
    ASSERT_EQ(Ask(fake, "/api/unverifyDispatch", Ids({id}))->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/invalidDispatch", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, id, "dispatch_state"), "invalid");
    // A voided order's receipt is not waited for.
    EXPECT_TRUE(
        Listed(*Ask(fake, "/api/queryDispatchReceipt", R"({"number":"PC2612190001"})"), "id").empty());
    // Deleting comes last, since an order that is not voided is refused.
    ASSERT_EQ(Ask(fake, "/api/deleteDispatch", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, id, "id"), "(none)");
    EXPECT_TRUE(Listed(*Ask(fake, "/api/queryDispatch", R"({"number":"PC2612190001"})"), "id").empty());
}

TEST(FakeServiceFleetDispatchChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    const std::string plate = U8(u8"浙A3K821");
    // The json member owns its text because many bodies are joined at run time; the other members
    // point at literals.
    struct Case {
        const char* name;
        const char* path;
        std::string json;
        const char* code;
    };
    // The expected codes fall into three groups: 400 for a request lacking something it needs, 404
    // for a record not held, 409 for a step the record's state forbids. In the batches the valid
    // entry comes first, so applying entries one at a time would leave 73006 verified or a new
    // order behind. The cases depend on the sample states, such as 73007 being verified and 73004
    // voided.
    const std::vector<Case> cases = {
        {"an order without its vehicle", "/api/insertDispatch", Order("", ""), "400"},
        {"an order of a vehicle not registered", "/api/insertDispatch", Order("", U8(u8"浙Z0000")), "404"},
        {"a batch whose second order has no vehicle", "/api/insertDispatch",
         R"({"items":[{"vehicle_number":")" + plate + R"("},{"vehicle_number":""}]})", "400"},
        {"a change of an order not held", "/api/updateDispatch", Order("79999", plate), "404"},
        {"a change without the order's id", "/api/updateDispatch", Order("", plate), "400"},
        {"a change of a verified order", "/api/updateDispatch", Order("73007", plate), "409"},
        {"a change of a voided order", "/api/updateDispatch", Order("73004", plate), "409"},
        {"verifying a verified order", "/api/verifyDispatch", Ids({"73007"}), "409"},
        {"verifying a voided order", "/api/verifyDispatch", Ids({"73004"}), "409"},
        {"a batch with one order verified", "/api/verifyDispatch", Ids({"73006", "73007"}), "409"},
        {"taking back a verification never made", "/api/unverifyDispatch", Ids({"73001"}), "409"},
        {"voiding a verified order", "/api/invalidDispatch", Ids({"73003"}), "409"},
        {"voiding an order not held", "/api/invalidDispatch", Ids({"79999"}), "404"},
        {"deleting an order not voided", "/api/deleteDispatch", Ids({"73001"}), "409"},
        {"a step naming no order", "/api/verifyDispatch", R"({"items":[]})", "400"},
        {"signing a signed receipt", "/api/signedDispatchReceipt", Ids({"73002"}), "409"},
        {"taking back a receipt never signed", "/api/recvedDispatchReceipt", Ids({"73001"}), "409"},
        {"returning a receipt not taken back", "/api/returnedDispatchReceipt", Ids({"73002"}), "409"},
        {"verifying a receipt never signed", "/api/verifyDispatchReceipt", Ids({"73001"}), "409"},
        {"stepping back a verified receipt", "/api/unrecvedDispatchReceipt", Ids({"73003"}), "409"},
        {"taking back a receipt verification never made", "/api/unverifyDispatchReceipt", Ids({"73002"}),
         "409"},
        {"a receipt of an order not held", "/api/signedDispatchReceipt", Ids({"79999"}), "404"},
    };
    // Both lists are taken whole before the first case. Receipts have their own copy because their
    // steps write receipt fields and their list picks its own orders.
    const std::string orders = Ask(fake, "/api/queryDispatch", "{}")->ToJson();
    const std::string receipts = Ask(fake, "/api/queryDispatchReceipt", "{}")->ToJson();
    for (const Case& c : cases) {
        // Names the case in any failure below, as the loop carries on after a failed EXPECT.
        SCOPED_TRACE(c.name);
        const auto reply = Ask(fake, c.path, c.json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty());
        // Checked after every case, not once at the end, so that a change is reported under the
        // case that caused it.
        EXPECT_EQ(Ask(fake, "/api/queryDispatch", "{}")->ToJson(), orders);
        EXPECT_EQ(Ask(fake, "/api/queryDispatchReceipt", "{}")->ToJson(), receipts);
    }
}

} // namespace fleet_dispatch_chain_test
