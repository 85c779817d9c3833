// The transports' expense claims and the operating-expense sheets in the stand-in's one set of
// books: a claim the entry form saves is what the claim list, the batch write-off's list and a
// write-off read next; a sheet is numbered by the service and read back with its lines; each
// refusal leaves the claims as they were.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace transport_claims_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// Builds the body that the steps on existing claims take: the id list {"88201"} gives
// {"items":[{"id":"88201"}]}, with a comma before each item but the first, and an empty list gives
// an empty items array. The ids are pasted in unescaped, so one holding a quote or a backslash
// would break the JSON.
std::string Ids(const std::vector<std::string>& ids)
{
    std::string json = R"({"items":[)";
    for (size_t n = 0; n < ids.size(); ++n)
        json += (n == 0 ? R"({"id":")" : R"(,{"id":")") + ids[n] + R"("})";
    return json + "]}";
}

// Joins the ids of the unpaid list in the order the service replies, each followed by a space.
// Expected strings therefore end in a space, and a change of order fails a comparison as much as a
// missing claim does; an empty list gives an empty string.
std::string OwedIds(FakeService& fake)
{
    std::string ids;
    for (const std::string& id : Listed(*Ask(fake, "/api/queryRZTransportExpenseUnpay", "{}"), "id"))
        ids += id + " ";
    return ids;
}

TEST(FakeServiceTransportClaims, AClaimEnteredOnATransportIsWhatTheListsAndTheWriteOffReadNext)
{
    FakeService fake;
    const auto entered =
        Ask(fake, "/api/insertTransportExpense",
            U8(u8R"({"items":[{"transport_id":"86103","fee_type":"road_toll","fee_name":"高速通行费",)"
               u8R"("price":"235","quantity":"1","amount":"235","claimant":"赵明",)"
               u8R"("op_date":"2026-12-19 10:00:00"}]})"));
    ASSERT_EQ(entered->GetChildValue("code"), "0") << entered->ToJson();
    // front() needs at least one id, so the check of the code has to come first. The steps below
    // use this id, so they follow whatever claim the service has just stored.
    const std::string id = Listed(*entered, "id").front();
    EXPECT_EQ(id, "88201");

    // The list finds it on its transport, with the transport's number, vehicle and driver.
    const auto listed = Ask(fake, "/api/queryTransportExpense", R"({"transport_id":"86103"})");
    ASSERT_EQ(Listed(*listed, "id"), std::vector<std::string>{id}) << listed->ToJson();
    // The row points into the reply, so the reply is kept in a named variable for as long as the
    // row is read.
    const CAPPParamItem* row = RowOf(*listed, id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("t_number"), "YS2612170003");
    EXPECT_EQ(row->GetChildValue("vehicle_number"), U8(u8"浙A·T6103"));
    EXPECT_EQ(row->GetChildValue("driver_name"), U8(u8"赵明"));
    EXPECT_EQ(row->GetChildValue("is_verified"), "0");
    // Owed, it is offered to the batch write-off beside the open samples.
    EXPECT_EQ(OwedIds(fake), "88101 88102 88105 88201 ");

    ASSERT_EQ(Ask(fake, "/api/verifyTransportExpense", Ids({id}))->GetChildValue("code"), "0");
    // Writes off 100 of the claim's 235, which leaves 135 owed for the two requests further down.
    const auto part = Ask(fake, "/api/verificationTransportExpense",
                          R"({"items":[{"bill_id":")" + id + R"(","amount":"100"}]})");
    ASSERT_EQ(part->GetChildValue("code"), "0") << part->ToJson();
    const auto after = Ask(fake, "/api/queryTransportExpense", R"({"id":")" + id + R"("})");
    ASSERT_NE(RowOf(*after, id), nullptr);
    EXPECT_EQ(RowOf(*after, id)->GetChildValue("is_verified"), "1");
    // Compared as a number, so "100" and "100.00" both pass. Text that is no number reads as 0 and
    // fails.
    EXPECT_DOUBLE_EQ(std::atof(RowOf(*after, id)->GetChildValue("v_amount").c_str()), 100);
    // No more than the 135 still owed is written off.
    EXPECT_EQ(Ask(fake, "/api/verificationTransportExpense",
                  R"({"items":[{"bill_id":")" + id + R"(","amount":"136"}]})")
                  ->GetChildValue("code"),
              "1");
    // Exactly the rest is accepted: 100 + 135 = 235. It also shows that the refused 136 wrote
    // nothing off, since otherwise less than 135 would be left to take.
    ASSERT_EQ(Ask(fake, "/api/verificationTransportExpense",
                  R"({"items":[{"bill_id":")" + id + R"(","amount":"135"}]})")
                  ->GetChildValue("code"),
              "0");
    // With 235 - 100 - 135 = 0 owed the claim drops out, while the three samples stay in their
    // places.
    EXPECT_EQ(OwedIds(fake), "88101 88102 88105 ");

    // Deleted, it is gone from the list.
    ASSERT_EQ(Ask(fake, "/api/deleteTransportExpense", Ids({id}))->GetChildValue("code"), "0");
    // The claim was the only one on this transport, so the total falls to zero.
    EXPECT_EQ(Ask(fake, "/api/queryTransportExpense", R"({"transport_id":"86103"})")->GetChildValue("total"),
              "0");
}

// Sheets go through the same paths as the claims on a transport, but their item names no transport
// and nests its lines under DISPATCH_EXPENSE and DISPATCH. The steps build on each other: the line
// ids read after the insert are what the two updates send, and the sheet is closed last because it
// then takes no more changes.
TEST(FakeServiceTransportClaims, ASheetIsNumberedByTheServiceAndReadBackWithItsLines)
{
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/insertTransportExpense",
            U8(u8R"({"items":[{"department_id":"7","op_name":"demo","claimant":"郑晓明",)"
               u8R"("vehicle_number":"浙A3K729","op_date":"2026-12-19 10:00:00","mileage":"320",)"
               u8R"("DISPATCH_EXPENSE":[{"fee_type":"fuel_fee","fee_name":"柴油","price":"7.2",)"
               u8R"("quantity":"150","amount":"1080","iseq":"1"},)"
               u8R"({"fee_type":"parking_fee","fee_name":"停车费","amount":"20","iseq":"2"}],)"
               u8R"("DISPATCH":[{"id":"5301","fleet_operation_id":"8801","iseq":"1"}]}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = Listed(*saved, "id").front();
    EXPECT_EQ(Listed(*saved, "number"), std::vector<std::string>{"YY2612190001"});

    // Asks the service again at each call, so what is checked comes from the books and not from
    // the reply to a save.
    const auto read = [&] { return Ask(fake, "/api/queryTransportExpense", R"({"id":")" + id + R"("})"); };
    auto sheet = read();
    const CAPPParamItem* head = RowOf(*sheet, id);
    ASSERT_NE(head, nullptr) << sheet->ToJson();
    EXPECT_EQ(head->GetChildValue("mileage"), "320");
    // The request gives no amount for the sheet itself; the service adds up its lines: 1080 for
    // fuel (7.2 x 150) and 20 for parking.
    EXPECT_DOUBLE_EQ(std::atof(head->GetChildValue("amount").c_str()), 1100);
    const CAPPParamItem* lines = head->FindChild("DISPATCH_EXPENSE");
    ASSERT_NE(lines, nullptr) << sheet->ToJson();
    // Has to stop the test on a mismatch, because both lines are reached by index below.
    ASSERT_EQ(lines->children.size(), 2u);
    EXPECT_EQ(lines->children[0]->GetChildValue("fee_type"), "fuel_fee");
    // Copied into strings, since both ids are still needed after the reply they come from has been
    // replaced.
    const std::string fuel = lines->children[0]->GetChildValue("id");
    const std::string parking = lines->children[1]->GetChildValue("id");
    EXPECT_FALSE(fuel.empty());
    ASSERT_NE(head->FindChild("DISPATCH"), nullptr);
    ASSERT_EQ(head->FindChild("DISPATCH")->children.size(), 1u);
    EXPECT_EQ(head->FindChild("DISPATCH")->children[0]->GetChildValue("fleet_operation_id"), "8801");

    // Sent again with one line changed and the other left out: its lines are those it carries.
    const auto updated =
        Ask(fake, "/api/updateTransportExpense",
            R"({"items":[{"id":")" + id + R"(","op_name":"demo","DISPATCH_EXPENSE":[{"id":")" + parking +
                R"(","fee_type":"parking_fee","amount":"30","iseq":"1"}]}]})");
    ASSERT_EQ(updated->GetChildValue("code"), "0") << updated->ToJson();
    // Frees the former reply, so head and lines point at nothing from here until head is looked up
    // again.
    sheet = read();
    head = RowOf(*sheet, id);
    ASSERT_NE(head, nullptr);
    // The update carried no number, and the sheet keeps the one it was given.
    EXPECT_EQ(head->GetChildValue("number"), "YY2612190001");
    // The amount follows the lines that are left: 30 for parking alone, where it was 1080 + 20
    // before.
    EXPECT_DOUBLE_EQ(std::atof(head->GetChildValue("amount").c_str()), 30);
    ASSERT_NE(head->FindChild("DISPATCH_EXPENSE"), nullptr);
    ASSERT_EQ(head->FindChild("DISPATCH_EXPENSE")->children.size(), 1u);
    // The same id as before the update: a line sent with its id is changed in place, not stored as
    // a new one.
    EXPECT_EQ(head->FindChild("DISPATCH_EXPENSE")->children[0]->GetChildValue("id"), parking);
    // The line taken off is no line of the sheet any more.
    EXPECT_EQ(Ask(fake, "/api/updateTransportExpense",
                  R"({"items":[{"id":")" + id + R"(","DISPATCH_EXPENSE":[{"id":")" + fuel +
                      R"(","fee_type":"fuel_fee","amount":"1"}]}]})")
                  ->GetChildValue("code"),
              "404");

    // The next sheet takes the next number; closed, a sheet takes no update.
    const auto next = Ask(fake, "/api/insertTransportExpense",
                          R"({"items":[{"op_name":"demo","op_date":"2026-12-19 11:00:00"}]})");
    // The update in between used up no number, so the second sheet gets 0002.
    EXPECT_EQ(Listed(*next, "number"), std::vector<std::string>{"YY2612190002"});
    // The sheet still exists once closed, so the update after this is refused for its state with
    // 409, not with the 404 of an unknown record.
    ASSERT_EQ(Ask(fake, "/api/closeTransportExpense", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(Ask(fake, "/api/updateTransportExpense", R"({"items":[{"id":")" + id + R"(","mileage":"1"}]})")
                  ->GetChildValue("code"),
              "409");
}

// 88101 to 88105 are the sample claims: 88102 verified, 88103 closed, 88104 voided.
const StoreRefusal kClaimRefusals[] = {
    {"VerifyingAnUnknownClaim", "/api/verifyTransportExpense", R"({"items":[{"id":"88101"},{"id":"88999"}]})",
     "404", "88999"},
    {"DeletingAnUnknownClaim", "/api/deleteTransportExpense", R"({"items":[{"id":"88101"},{"id":"88999"}]})",
     "404", "88999"},
    {"ClaimingOnAnUnknownTransport", "/api/insertTransportExpense",
     R"({"items":[{"transport_id":"86999","fee_type":"road_toll","amount":"5"}]})", "404", "86999"},
    {"UpdatingAnUnknownSheet", "/api/updateTransportExpense",
     R"({"items":[{"id":"88999","op_name":"demo"}]})", "404", "88999"},
    {"UpdatingAClaimAsASheet", "/api/updateTransportExpense",
     R"({"items":[{"id":"88101","op_name":"demo"}]})", "404", "88101"},
    {"WritingOffAnUnknownClaim", "/api/verificationTransportExpense",
     R"({"items":[{"bill_id":"88999","amount":"5"}]})", "404", "88999"},
    {"ClaimingWithoutAFeeType", "/api/insertTransportExpense",
     R"({"items":[{"transport_id":"86102","fee_type":"road_toll","amount":"5"},{"transport_id":"86102","amount":"5"}]})",
     "400"},
    {"ASheetWithoutItsDate", "/api/insertTransportExpense",
     R"({"items":[{"op_name":"demo","claimant":"a"}]})", "400"},
    {"ASheetLineWithoutAFeeType", "/api/insertTransportExpense",
     R"({"items":[{"op_name":"demo","op_date":"2026-12-19","DISPATCH_EXPENSE":[{"amount":"5"}]}]})", "400"},
    {"WritingOffWithoutTheClaim", "/api/verificationTransportExpense", R"({"items":[{"amount":"5"}]})",
     "400"},
    {"SavingNoClaim", "/api/insertTransportExpense", R"({"items":[]})", "400"},
    {"VerifyingAVerifiedClaim", "/api/verifyTransportExpense", R"({"items":[{"id":"88101"},{"id":"88102"}]})",
     "409"},
    {"UnverifyingAnUnverifiedClaim", "/api/unverifyTransportExpense", R"({"items":[{"id":"88101"}]})", "409"},
    {"VoidingAVoidedClaim", "/api/invalidTransportExpense", R"({"items":[{"id":"88104"}]})", "409"},
    {"ReopeningAnOpenClaim", "/api/uncloseTransportExpense", R"({"items":[{"id":"88101"}]})", "409"},
    {"WritingOffAClosedClaim", "/api/verificationTransportExpense",
     R"({"items":[{"bill_id":"88101","amount":"5"},{"bill_id":"88103","amount":"5"}]})", "409"},
    {"WritingOffAVoidedClaim", "/api/verificationTransportExpense",
     R"({"items":[{"bill_id":"88104","amount":"5"}]})", "409"},
};

// Adds nothing of its own; it ties the parameter type to a suite name, so that each row of
// kClaimRefusals runs as a test by itself.
class ClaimRefusal : public testing::TestWithParam<StoreRefusal>
{
};

// Several rows name a claim that fits the step before one that does not. Verifying 88101 and then
// 88102, which is verified already, must leave 88101 unverified; a service that worked through the
// items one by one and stopped at the bad one would show here as a changed is_verified.
TEST_P(ClaimRefusal, IsInTheServicesMannerAndChangesNoClaim)
{
    // The fields compared are those the refused steps would move: v_amount for a write-off and a
    // flag each for voiding, verifying and closing, while the ids show a claim added or deleted.
    // The rows value is far above the five samples, so that they fit in one reply.
    ExpectRefusedLeavingListsAsTheyWere(
        GetParam(), {{"/api/queryTransportExpense",
                      R"({"rows":"100"})",
                      {"id", "amount", "v_amount", "is_invalid", "is_verified", "is_closed"}}});
}

// The row's name becomes the last part of the test's name, so it has to be unique in the table and
// made of letters, digits and underscores only, as googletest demands.
INSTANTIATE_TEST_SUITE_P(Kinds, ClaimRefusal, testing::ValuesIn(kClaimRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace transport_claims_chain_test
