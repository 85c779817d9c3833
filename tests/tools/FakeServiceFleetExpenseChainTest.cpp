// The fleet's expense lines and drivers' pay in the stand-in's one set of books: a line booked
// against a dispatch order saved the same day carries that order's number, vehicle and driver, is
// listed at 费用管理 beside the management fees, and is verified, closed, voided and deleted in
// order; each refusal leaves the books as they were.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetClaimChain.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_expense_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// Builds the body for the step paths. Ids({"77001", "77002"}) gives
// {"items":[{"id":"77001"},{"id":"77002"}]}, with the comma added only from the second id on. The
// ids go in unescaped.
std::string Ids(const std::vector<std::string>& ids)
{
    std::string items;
    for (const std::string& id : ids)
        items += std::string(items.empty() ? "" : ",") + R"({"id":")" + id + R"("})";
    return R"({"items":[)" + items + "]}";
}

// Looks in kFleetClaimLineRecords, where lines booked through /api/insertExpense are kept too.
// "(none)" stands for a line no longer held, an empty string for a field that is missing or empty.
std::string LineField(FakeService& fake, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(kFleetClaimLineRecords, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

// Needs three records in turn: the vehicle gives the driver, the order gives the number and plate,
// and the line is booked against the order.
TEST(FakeServiceFleetExpenseChain, ALineOfTheDaysOrderIsListedBesideTheManagementFeesAndMovesInOrder)
{
    FakeService fake;
    const std::string plate = U8(u8"浙A1F990");
    ASSERT_EQ(
        Ask(fake, "/api/insertVehicle",
            U8(u8R"({"items":[{"id":"","vehicle_number":"浙A1F990","driver_name":"吴国平","driver_phone":"13858001234"}]})"))
            ->GetChildValue("code"),
        "0");
    // The order carries only a department and a plate, so the driver later found on the line can
    // come only from the vehicle entered above.
    const auto order =
        Ask(fake, "/api/insertDispatch",
            R"({"items":[{"id":"","department_id":"12","vehicle_number":")" + plate + R"("}]})");
    ASSERT_EQ(order->GetChildValue("code"), "0") << order->ToJson();
    const std::string orderId = Listed(*order, "id").front();

    // The line names its order by dispatch_id alone. Number, plate, driver and department are not
    // sent, which makes the checks below proof that they were copied over.
    const auto saved = Ask(
        fake, "/api/insertExpense",
        R"({"items":[{"dispatch_id":")" + orderId +
            U8(u8R"(","fee_type":"road_toll","fee_name":"高速通行费","amount":"245","claimant":"吴国平","iseq":"1"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string line = Listed(*saved, "id").front();
    EXPECT_EQ(LineField(fake, line, "number"), "PC2612190001");
    EXPECT_EQ(LineField(fake, line, "vehicle_number"), plate);
    EXPECT_EQ(LineField(fake, line, "driver_name"), U8(u8"吴国平"));
    EXPECT_EQ(LineField(fake, line, "department_name"), U8(u8"杭州顺达物流"));
    EXPECT_EQ(LineField(fake, line, "v_amount"), "0.00");
    // The amount goes in as "245" and is held with two decimals; with v_amount at 0.00, n_amount
    // is the full 245.00.
    EXPECT_EQ(LineField(fake, line, "n_amount"), "245.00");
    // The request left the kind out, and a line without it counts as no management fee.
    EXPECT_EQ(LineField(fake, line, "is_manage_fee"), "0");

    // A management fee as its editor sends it, the kind a JSON true.
    const auto fee = Ask(
        fake, "/api/insertExpense",
        U8(u8R"({"items":[{"fee_type":"gps_fee","fee_name":"GPS服务费","amount":"360","is_manage_fee":true}]})"));
    ASSERT_EQ(fee->GetChildValue("code"), "0") << fee->ToJson();
    // Saved after the road toll, this line is expected ahead of it in the list.
    const std::string feeId = Listed(*fee, "id").front();

    // 费用管理 lists the lines booked alone, the day's first; a claim's lines stay on the claim.
    const auto listed = Ask(fake, "/api/queryExpense", R"({"offset":"0","rows":"40","is_manage_fee":"-1"})");
    // Asking with is_manage_fee "-1" brings both kinds. The exact vector also checks the order,
    // newest first among the two added lines and then the samples.
    EXPECT_EQ(Listed(*listed, "id"),
              (std::vector<std::string>{feeId, line, "77001", "77002", "77003", "77004", "77005"}));
    // The two new lines add 245 + 360 = 605, which leaves 11385 of the 11990.00 for the five
    // sample lines. A changed sample amount changes this figure.
    EXPECT_EQ(listed->FindChild("sum")->GetChildValue("amount"), "11990.00");
    // The fee was sent with a JSON true, yet the filter "1" must find it, so both spellings have
    // to end up as the same value.
    const auto fees = Ask(fake, "/api/queryExpense", R"({"is_manage_fee":"1"})");
    EXPECT_EQ(Listed(*fees, "id"), (std::vector<std::string>{feeId, "77003", "77004"}));
    // The management fee names no order, so filtering by the order's number must leave it out.
    const auto ofOrder = Ask(fake, "/api/queryExpense", R"({"number":"PC2612190001"})");
    EXPECT_EQ(Listed(*ofOrder, "id"), std::vector<std::string>{line});

    // A change moves only what stays open; then verified, closed, reopened, voided and deleted.
    ASSERT_EQ(Ask(fake, "/api/updateExpense", R"({"items":[{"id":")" + line + R"(","amount":"300"}]})")
                  ->GetChildValue("code"),
              "0");
    // The derived amount follows the change, from 245.00 to 300.00.
    EXPECT_EQ(LineField(fake, line, "n_amount"), "300.00");
    // Only id and amount were sent, so fields left out of a change must keep their values.
    EXPECT_EQ(LineField(fake, line, "number"), "PC2612190001");
    // The sequence matters. A closed line cannot have its verification taken back and a verified
    // line cannot be voided, so closing is undone first, then verification, and voiding comes
    // last.
    for (const char* step : {"/api/verifyExpense", "/api/closeExpense", "/api/uncloseExpense",
                             "/api/unverifyExpense", "/api/invalidExpense"}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Ask(fake, step, Ids({line}))->GetChildValue("code"), "0");
    }
    // The two steps that were undone must leave their flags at 0, with only the voiding still in
    // force.
    EXPECT_EQ(LineField(fake, line, "is_invalid"), "1");
    EXPECT_EQ(LineField(fake, line, "is_verified"), "0");
    EXPECT_EQ(LineField(fake, line, "is_closed"), "0");
    // A line has to be voided before it can be deleted; an open one is answered with 409.
    ASSERT_EQ(Ask(fake, "/api/deleteExpense", Ids({line}))->GetChildValue("code"), "0");
    EXPECT_EQ(LineField(fake, line, "id"), "(none)");

    // The drivers' pay, by plate and by 结清.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryDriverFee", U8(u8R"({"driver_number":"浙A3K821"})")), "id"),
              (std::vector<std::string>{"84001", "84003"}));
    // 84003 is in both results, so the plate and the closed state each filter on their own.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryDriverFee", R"({"is_closed":"1"})"), "id"),
              (std::vector<std::string>{"84003", "84004"}));
    // The value "2" sets no limit: it gives 4 records, as many as the query without filters in the
    // last test.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryDriverFee", R"({"is_closed":"2"})"), "id").size(), 4U);
}

// Each refusal must give its code and a message and leave both the lines booked alone and a
// claim's lines unchanged.
TEST(FakeServiceFleetExpenseChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    struct Case {
        const char* name;
        const char* path;
        std::string json;
        const char* code;
    };
    // The samples supply the states: 77001 is open, 77002 verified, 77003 closed. In both batches
    // the first entry would be accepted alone, so handling entries one by one would leave a new
    // line or a verified 77001 behind.
    const std::vector<Case> cases = {
        {"a line without its fee", "/api/insertExpense", R"({"items":[{"amount":"30"}]})", "400"},
        {"a save naming no line", "/api/insertExpense", R"({"items":[]})", "400"},
        {"a line of a dispatch order not held", "/api/insertExpense",
         R"({"items":[{"dispatch_id":"79999","fee_type":"road_toll","amount":"30"}]})", "404"},
        {"a batch whose second line has no fee", "/api/insertExpense",
         R"({"items":[{"fee_type":"road_toll","amount":"30"},{"amount":"40"}]})", "400"},
        {"a change of a line not held", "/api/updateExpense", R"({"items":[{"id":"77999","amount":"30"}]})",
         "404"},
        {"a change of a verified line", "/api/updateExpense", R"({"items":[{"id":"77002","amount":"30"}]})",
         "409"},
        {"verifying a verified line", "/api/verifyExpense", Ids({"77002"}), "409"},
        {"a batch with one line verified", "/api/verifyExpense", Ids({"77001", "77002"}), "409"},
        {"voiding a verified line", "/api/invalidExpense", Ids({"77002"}), "409"},
        {"deleting a line not voided", "/api/deleteExpense", Ids({"77001"}), "409"},
        {"taking back the verification of a closed line", "/api/unverifyExpense", Ids({"77003"}), "409"},
        {"taking back a verification never made", "/api/unverifyExpense", Ids({"77001"}), "409"},
        {"closing a closed line", "/api/closeExpense", Ids({"77003"}), "409"},
        {"reopening an open line", "/api/uncloseExpense", Ids({"77001"}), "409"},
        {"a step of a line not held", "/api/verifyExpense", Ids({"77999"}), "404"},
        {"a step naming no line", "/api/closeExpense", R"({"items":[]})", "400"},
    };
    const std::string lines = Ask(fake, "/api/queryExpense", "{}")->ToJson();
    // The plain list leaves out lines that belong to a claim, so those of claim 76001 are recorded
    // separately; otherwise a change to them would go unseen.
    const std::string claimLines =
        Ask(fake, "/api/queryExpense", R"({"fleet_operation_id":"76001"})")->ToJson();
    for (const Case& c : cases) {
        // Adds the case's name to failures, which do not stop the loop.
        SCOPED_TRACE(c.name);
        const auto reply = Ask(fake, c.path, c.json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty());
        // Comparing the full text catches a changed field or sum as well as an added or lost line.
        EXPECT_EQ(Ask(fake, "/api/queryExpense", "{}")->ToJson(), lines);
        EXPECT_EQ(Ask(fake, "/api/queryExpense", R"({"fleet_operation_id":"76001"})")->ToJson(), claimLines);
    }
}

TEST(FakeServiceFleetExpenseChain, EveryNewStandInStartsTheLinesAndDriversPayFromTheirSamples)
{
    std::string samples;
    {
        FakeService first;
        samples = Ask(first, "/api/queryExpense", "{}")->ToJson();
        ASSERT_EQ(Ask(first, "/api/insertExpense", R"({"items":[{"fee_type":"road_toll","amount":"30"}]})")
                      ->GetChildValue("code"),
                  "0");
        // Shows that the insert really altered the list. Without this, the comparison below could
        // pass even if nothing had been written.
        ASSERT_NE(Ask(first, "/api/queryExpense", "{}")->ToJson(), samples);
    }
    FakeService second;
    EXPECT_EQ(Ask(second, "/api/queryExpense", "{}")->ToJson(), samples);
    // Drivers' pay is checked by count only, as this test writes none.
    EXPECT_EQ(Listed(*Ask(second, "/api/queryDriverFee", "{}"), "id").size(), 4U);
}

} // namespace fleet_expense_chain_test
