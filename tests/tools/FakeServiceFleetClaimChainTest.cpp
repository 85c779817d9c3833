// The fleet's operating-expense claims in the stand-in's one set of books: a claim for a vehicle
// of the register is stored with its lines and orders, listed at 报销记录, read back by its editor,
// voided and deleted in order; each refusal leaves the books as they were.

#include "tests/support/FakeServiceFleetClaimChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_claim_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// Sends no vehicle_state. The claim test needs the vehicle just for its plate, so that a claim can
// be tied to a vehicle that was not among the samples.
std::string NewVehicle(const std::string& plate)
{
    return U8(u8R"({"items":[{"id":"","vehicle_number":")") + plate +
           U8(u8R"(","driver_name":"吴国平","driver_phone":"13858001234","line":"杭州-南京"}]})");
}

// A claim as the editor sends it: the header, one line per fee and the orders it covers.
std::string Claim(const std::string& id, const std::string& plate, const std::string& lines,
                  const std::string& orders = {})
{
    // The amount of "1.00" is wrong on purpose: the tests expect the sum of the lines instead, so
    // a service that trusted the header would be caught. An empty id stands for a new claim; an
    // insert that carries one is refused with 400.
    std::string json =
        R"({"items":[{"id":")" + id + R"(","department_id":"12","vehicle_number":")" + plate +
        U8(u8R"(","claimant":"吴国平","op_date":"2026-12-19","litre":"120","amount":"1.00","remark":"杭州-南京油费)") +
        R"(","DISPATCH_EXPENSE":[)" + lines + "]";
    // Without orders the DISPATCH key is left out altogether instead of being sent as an empty
    // list. The update in the first test relies on this: the claim keeps the order it covered,
    // which is taken off later by its own call.
    if (!orders.empty())
        json += R"(,"DISPATCH":[)" + orders + "]";
    return json + "}]}";
}

// An empty id is left out of the line, which makes it a new one; with an id the line replaces the
// stored line of that id. Price and quantity stay at 7.5 and 120 whatever the amount, so just the
// amount given here counts towards the claim's sum. An empty fee type makes the 400 case.
std::string Line(const std::string& id, const char* feeType, const char* amount)
{
    return std::string(R"({)") + (id.empty() ? "" : R"("id":")" + id + R"(",)") + R"("fee_type":")" +
           feeType + U8(u8R"(","fee_name":"柴油","price":"7.5","quantity":"120","unit":"升","amount":")") +
           amount + R"(","iseq":"1"})";
}

// Serves claims and expense lines alike; the path it is sent to decides which table the ids belong
// to.
std::string Ids(const std::vector<std::string>& ids)
{
    std::string items;
    for (const std::string& id : ids)
        items += std::string(items.empty() ? "" : ",") + R"({"id":")" + id + R"("})";
    return R"({"items":[)" + items + "]}";
}

// "(none)" stands for a record that does not exist and an empty string for a field that is not
// set, so the check after a deletion can't be met by a claim that merely lost a value.
std::string FieldOf(FakeService& fake, const StoreTable& table, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(table, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

// Takes one claim from its entry to its deletion. The steps build on each other: the line ids are
// read back before they are used in the update, and the claim is voided before it is deleted.
TEST(FakeServiceFleetClaimChain, AClaimForANewVehicleIsListedReadBackVoidedAndDeleted)
{
    FakeService fake;
    const std::string plate = U8(u8"浙A1F990");
    ASSERT_EQ(Ask(fake, "/api/insertVehicle", NewVehicle(plate))->GetChildValue("code"), "0");
    const std::string vehicle =
        fake.RecordStore().Query(kVehicleRecords, {{"vehicle_number", {plate}}}).front().at("id");

    const auto saved = Ask(fake, "/api/insertOperation",
                           Claim("", plate, Line("", "fuel_fee", "900") + "," + Line("", "road_toll", "185"),
                                 R"({"id":"73002","iseq":"1"})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string claim = Listed(*saved, "id").front();
    // The first claim entered into fresh books gets this id, so no other claim may be inserted
    // earlier in this test.
    EXPECT_EQ(claim, "76101");
    // The number and the amount are the service's: the amount is what the lines hold.
    EXPECT_EQ(Listed(*saved, "number").front(), "YY2612190001");
    // 900 for the fuel and 185 for the toll make 1085.00; the "1.00" in the header is dropped.
    EXPECT_EQ(Listed(*saved, "amount").front(), "1085.00");
    // The claim was sent with a plate and no vehicle id; the service finds the vehicle in the
    // register, and would answer 404 if it were not there.
    EXPECT_EQ(FieldOf(fake, kFleetClaimRecords, claim, "vehicle_id"), vehicle);
    EXPECT_EQ(FieldOf(fake, kFleetClaimRecords, claim, "claimant"), U8(u8"吴国平"));
    EXPECT_EQ(FieldOf(fake, kFleetClaimRecords, claim, "department_name"), U8(u8"杭州顺达物流"));
    EXPECT_EQ(FieldOf(fake, kFleetClaimRecords, claim, "is_invalid"), "0");

    // 报销记录 lists it first; its editor reads its lines and its order back.
    const auto listed = Ask(fake, "/api/queryOperation", R"({"offset":"0","rows":"40","is_closed":"2"})");
    EXPECT_EQ(Listed(*listed, "number"),
              (std::vector<std::string>{"YY2612190001", "YY2612180001", "YY2612170004", "YY2612160002",
                                        "YY2612150006"}));
    EXPECT_EQ(Listed(*listed, "vehicle_number").front(), plate);
    EXPECT_EQ(listed->FindChild("sum")->GetChildValue("amount"), "10450.00");
    const auto lines = Ask(fake, "/api/queryExpense", R"({"fleet_operation_id":")" + claim + R"("})");
    EXPECT_EQ(Listed(*lines, "fee_type"), (std::vector<std::string>{"fuel_fee", "road_toll"}));
    // The lines keep their amounts as they were sent, without decimals, while the claim's own sum
    // is written with two.
    EXPECT_EQ(Listed(*lines, "amount"), (std::vector<std::string>{"900", "185"}));
    const auto orders = Ask(fake, "/api/queryDispatch", R"({"fleet_operation_id":")" + claim + R"("})");
    EXPECT_EQ(Listed(*orders, "number"), (std::vector<std::string>{"PC2612180002"}));

    // A line changed and one taken off sum the claim again.
    const std::vector<std::string> lineIds = Listed(*lines, "id");
    // The update names just the first line, with 960 in place of 900. The line left out is kept,
    // not removed, so the sum becomes 960 + 185 = 1145.00.
    ASSERT_EQ(Ask(fake, "/api/updateOperation", Claim(claim, plate, Line(lineIds[0], "fuel_fee", "960")))
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(FieldOf(fake, kFleetClaimRecords, claim, "amount"), "1145.00");
    // Takes the id of the line, not of the claim. The service has to find the claim behind it and
    // sum it again, which leaves 960.00.
    ASSERT_EQ(Ask(fake, "/api/deleteExpense", Ids({lineIds[1]}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, kFleetClaimRecords, claim, "amount"), "960.00");
    // Names the claim as well as the order, because what is removed is the tie between the two. It
    // succeeds just when the claim covers the order; otherwise the reply is 404.
    ASSERT_EQ(
        Ask(fake, "/api/deleteOperationDispatch",
            R"({"items":[{"fleet_operation_id":")" + claim + R"(","id":"73002","department_id":"12"}]})")
            ->GetChildValue("code"),
        "0");
    EXPECT_TRUE(Listed(*Ask(fake, "/api/queryDispatch", R"({"fleet_operation_id":")" + claim + R"("})"), "id")
                    .empty());

    // Has to come before the deletion, since a claim that is not voided can't be deleted and gives
    // 409.
    ASSERT_EQ(Ask(fake, "/api/invalidOperation", Ids({claim}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, kFleetClaimRecords, claim, "is_invalid"), "1");
    ASSERT_EQ(Ask(fake, "/api/deleteOperation", Ids({claim}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, kFleetClaimRecords, claim, "id"), "(none)");
    // The remaining line must go together with its claim; otherwise it would stay in the store
    // under the id of a claim that no longer exists.
    EXPECT_TRUE(fake.RecordStore().Query(kFleetClaimLineRecords, {{"fleet_operation_id", {claim}}}).empty());
}

TEST(FakeServiceFleetClaimChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    const std::string plate = U8(u8"浙A3K821");
    // Gives the cases a voided claim to work with: it can't be changed or voided again, yet it
    // could be deleted.
    ASSERT_EQ(Ask(fake, "/api/invalidOperation", Ids({"76003"}))->GetChildValue("code"), "0");
    struct Case {
        const char* name;
        const char* path;
        std::string json;
        const char* code;
    };
    const std::vector<Case> cases = {
        {"a claim of an unknown vehicle", "/api/insertOperation",
         Claim("", U8(u8"浙Z0000"), Line("", "fuel_fee", "9")), "404"},
        {"a claim covering an unknown order", "/api/insertOperation",
         Claim("", plate, Line("", "fuel_fee", "9"), R"({"id":"73999","iseq":"1"})"), "404"},
        {"changing an unknown claim", "/api/updateOperation",
         Claim("76999", plate, Line("", "fuel_fee", "9")), "404"},
        {"a line of another claim", "/api/updateOperation",
         Claim("76002", plate, Line("79001", "fuel_fee", "9")), "404"},
        {"voiding an unknown claim", "/api/invalidOperation", Ids({"76999"}), "404"},
        {"taking off an order the claim does not cover", "/api/deleteOperationDispatch",
         R"({"items":[{"fleet_operation_id":"76001","id":"73002"}]})", "404"},
        {"a claim without its date", "/api/insertOperation",
         R"({"items":[{"id":"","vehicle_number":")" + plate + R"(","DISPATCH_EXPENSE":[)" +
             Line("", "fuel_fee", "9") + "]}]}",
         "400"},
        {"a line without its fee type", "/api/insertOperation", Claim("", plate, Line("", "", "9")), "400"},
        {"a new claim with an id", "/api/insertOperation", Claim("76001", plate, Line("", "fuel_fee", "9")),
         "400"},
        {"changing a voided claim", "/api/updateOperation", Claim("76003", plate, Line("", "fuel_fee", "9")),
         "409"},
        {"voiding a voided claim", "/api/invalidOperation", Ids({"76001", "76003"}), "409"},
        {"deleting a claim not voided", "/api/deleteOperation", Ids({"76003", "76001"}), "409"},
    };
    // Taken after the voiding above, so the counts and the checks in the loop describe the state
    // that the refusals must leave alone.
    const size_t claims = fake.RecordStore().Query(kFleetClaimRecords, {}).size();
    const size_t lines = fake.RecordStore().Query(kFleetClaimLineRecords, {}).size();
    const size_t links = fake.RecordStore().Query(kFleetClaimDispatchRecords, {}).size();
    for (const Case& c : cases) {
        const auto reply = Ask(fake, c.path, c.json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << c.name << ": " << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kFleetClaimRecords, {}).size(), claims) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kFleetClaimLineRecords, {}).size(), lines) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kFleetClaimDispatchRecords, {}).size(), links) << c.name;
        // Would be "1" if the batch that voids 76001 and 76003 had carried out its first half
        // before refusing the second.
        EXPECT_EQ(FieldOf(fake, kFleetClaimRecords, "76001", "is_invalid"), "0") << c.name;
        // The counts can't show a value that was overwritten, so the claim and the line of the
        // mismatched update are read as well. Had it gone through, 79001 would hold "9" instead of
        // "1080".
        EXPECT_EQ(FieldOf(fake, kFleetClaimRecords, "76002", "amount"), "385.00") << c.name;
        EXPECT_EQ(FieldOf(fake, kFleetClaimLineRecords, "79001", "amount"), "1080") << c.name;
    }
}

TEST(FakeServiceFleetClaimChain, EveryNewStandInStartsTheClaimsFromTheirSamples)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/insertOperation", Claim("", U8(u8"浙A3K821"), Line("", "fuel_fee", "9")))
                      ->GetChildValue("code"),
                  "0");
        ASSERT_EQ(Ask(first, "/api/invalidOperation", Ids({"76001"}))->GetChildValue("code"), "0");
    }
    FakeService second;
    const auto listed = Ask(second, "/api/queryOperation", R"({"offset":"0","rows":"40"})");
    EXPECT_EQ(Listed(*listed, "number"),
              (std::vector<std::string>{"YY2612180001", "YY2612170004", "YY2612160002", "YY2612150006"}));
    // The list of numbers would look the same if 76001 were still voided, so the flags are
    // compared too.
    EXPECT_EQ(Listed(*listed, "is_invalid"), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(Listed(*Ask(second, "/api/queryExpense", R"({"fleet_operation_id":"76001"})"), "id"),
              (std::vector<std::string>{"79001", "79002"}));
    // The ties between claims and orders must come back as well, not just the claims and their
    // lines.
    EXPECT_EQ(Listed(*Ask(second, "/api/queryDispatch", R"({"fleet_operation_id":"76004"})"), "id"),
              (std::vector<std::string>{"73005"}));
}

} // namespace fleet_claim_chain_test
