// The 3PL project orders and the 3PL workspace's transports in the stand-in's one set of books:
// an order entered, changed and moved through its steps is what the order list reads next, a
// transport marked is what the transport list reads; each refusal leaves both lists as they were.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace three_pl_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

std::vector<std::string> Shown(FakeService& fake, const std::string& json, const char* field)
{
    return Listed(*Ask(fake, "/api/query3PLOrder", json), field);
}

// A carrier contract of 吉利宁波项目 with its two parts, entered, submitted and approved on the
// contract pages: what the orders below are entered under.
void OfferContract(FakeService& fake)
{
    const auto contract = Ask(
        fake, "/api/insertCarrierContract",
        U8(u8R"({"items":[{"project_name":"吉利宁波项目","carrier_name":"浙江安吉物流有限公司",)"
           u8R"("supplier":"浙江顺程物流有限公司","start_date":"2026-12-01","end_date":"2027-12-31"}]})"));
    ASSERT_EQ(contract->GetChildValue("code"), "0") << contract->ToJson();
    const std::string id = Listed(*contract, "id").at(0);
    for (const char* serial : {"P-30871", "P-30902"})
        ASSERT_EQ(Ask(fake, "/api/insertCarrierContractItem",
                      R"({"items":[{"contract_id":")" + id + R"(","od_type":"ltll","serial":")" + serial +
                          R"("}]})")
                      ->GetChildValue("code"),
                  "0");
    for (const char* step : {"/api/submitCarrierContract", "/api/approveCarrierContract"})
        ASSERT_EQ(Ask(fake, step, R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"), "0")
            << step;
}

TEST(FakeServiceThreePL, AnOrderEnteredChangedAndMovedIsWhatTheListReadsNext)
{
    FakeService fake;
    OfferContract(fake);
    const auto entered =
        Ask(fake, "/api/insert3PLOrder",
            U8(u8R"({"items":[{"project_name":"吉利宁波项目","carrier_name":"浙江安吉物流有限公司",)"
               u8R"("serial":"P-30871","pieces":"96"},)"
               u8R"({"project_name":"吉利宁波项目","carrier_name":"浙江安吉物流有限公司",)"
               u8R"("serial":"P-30902","pieces":"40"}]})"));
    ASSERT_EQ(entered->GetChildValue("code"), "0") << entered->ToJson();
    EXPECT_EQ(Listed(*entered, "order_number"), (std::vector<std::string>{"SD2612190001", "SD2612190002"}));
    EXPECT_EQ(Listed(*entered, "od_state"), (std::vector<std::string>{"wt", "wt"}));
    const std::string id = Listed(*entered, "id").front();

    // The new orders head the list, the newest first, ahead of the samples.
    const std::vector<std::string> numbers = Shown(fake, R"({"offset":"0","rows":"3"})", "order_number");
    EXPECT_EQ(numbers, (std::vector<std::string>{"SD2612190002", "SD2612190001", "SD26120181"}));
    EXPECT_EQ(Shown(fake, U8(u8R"({"project_name":"吉利"})"), "serial"),
              (std::vector<std::string>{"P-30902", "P-30871"}));

    // Changed, it keeps its number and counts the change.
    const auto changed = Ask(fake, "/api/update3PLOrder",
                             R"({"items":[{"id":")" + id + R"(","pieces":"90","order_number":"X"}]})");
    ASSERT_EQ(changed->GetChildValue("code"), "0") << changed->ToJson();
    const std::string one = R"({"id":")" + id + R"("})";
    EXPECT_EQ(Shown(fake, one, "pieces"), std::vector<std::string>{"90"});
    EXPECT_EQ(Shown(fake, one, "order_number"), std::vector<std::string>{"SD2612190001"});
    EXPECT_EQ(Shown(fake, one, "update_count"), std::vector<std::string>{"1"});

    // Stored, then listed among the stored; storing it again is a step out of order.
    ASSERT_EQ(
        Ask(fake, "/api/storage3PLOrder", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
        "0");
    EXPECT_EQ(Shown(fake, one, "od_state"), std::vector<std::string>{"storage"});
    const auto again = Ask(fake, "/api/storage3PLOrder", R"({"items":[{"id":")" + id + R"("}]})");
    EXPECT_EQ(again->GetChildValue("code"), "409");
    EXPECT_NE(again->GetChildValue("msg").find("SD2612190001"), std::string::npos) << again->ToJson();

    // Verified and closed, the flags the list filters on.
    ASSERT_EQ(
        Ask(fake, "/api/verify3PLOrder", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
        "0");
    ASSERT_EQ(Ask(fake, "/api/close3PLOrder", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
              "0");
    EXPECT_EQ(Shown(fake, one, "is_verified"), std::vector<std::string>{"1"});
    EXPECT_EQ(Shown(fake, U8(u8R"({"project_name":"吉利","is_closed":"1"})"), "serial"),
              std::vector<std::string>{"P-30871"});

    // Done takes the arrived orders the filter lists; submit the unsubmitted, as a job.
    const auto done = Ask(fake, "/api/done3PLOrder", R"({"od_state":"av"})");
    EXPECT_EQ(Listed(*done, "order_number"), std::vector<std::string>{"SD26120187"});
    EXPECT_EQ(Shown(fake, R"({"id":"7307"})", "od_state"), std::vector<std::string>{"do"});
    const auto submit = Ask(fake, "/api/submit3PLOrder", U8(u8R"({"project_name":"吉利"})"));
    const std::string tag = submit->GetChildValue("long_tag");
    EXPECT_EQ(Ask(fake, "/api/queryLongTime", R"({"long_tag":")" + tag + R"("})")->GetChildValue("percent"),
              "50");
    EXPECT_EQ(Ask(fake, "/api/queryLongTime", R"({"long_tag":")" + tag + R"("})")->GetChildValue("percent"),
              "100");
    EXPECT_EQ(Shown(fake, U8(u8R"({"project_name":"吉利"})"), "is_submit"),
              (std::vector<std::string>{"1", "1"}));

    // Deleted, it is gone, and its id is not given again.
    ASSERT_EQ(
        Ask(fake, "/api/delete3PLOrder", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
        "0");
    EXPECT_EQ(Shown(fake, U8(u8R"({"project_name":"吉利"})"), "serial"), std::vector<std::string>{"P-30902"});
    const auto next =
        Ask(fake, "/api/insert3PLOrder",
            U8(u8R"({"items":[{"project_name":"吉利宁波项目","carrier_name":"浙江安吉物流有限公司"}]})"));
    EXPECT_EQ(Listed(*next, "id"), std::vector<std::string>{"7403"});
}

// The 3PL workspace's transport list as a 3PL company's account asks it.
std::vector<std::string> Transports(FakeService& fake, const std::string& json, const char* field)
{
    FakeCall call;
    call.path = "/api/v1/transport/query";
    call.json = json;
    call.userName = "demo3pl";
    call.sessionId = FakeService::SessionId(call.userName);
    call.signatureOk = true;
    return Listed(*ParsedAnswer(fake.Answer(call)), field);
}

TEST(FakeServiceThreePL, ATransportMarkedIsWhatTheTransportListReadsAndANewStandInStartsFromTheSamples)
{
    {
        FakeService fake;
        const auto verified = Ask(fake, "/api/v1/transport/verify", R"({"items":[{"id":"8601"}]})");
        ASSERT_EQ(verified->GetChildValue("code"), "0") << verified->ToJson();
        EXPECT_EQ(Transports(fake, R"({"number":"YS26121801"})", "is_verified"),
                  std::vector<std::string>{"1"});
        // Verifying it again is out of order, and refuses the whole batch.
        EXPECT_EQ(Ask(fake, "/api/v1/transport/verify", R"({"items":[{"id":"8602"},{"id":"8601"}]})")
                      ->GetChildValue("code"),
                  "409");
        EXPECT_EQ(Transports(fake, R"({"number":"YS26121802"})", "is_verified"),
                  std::vector<std::string>{"0"});
        EXPECT_EQ(Transports(fake, R"({"transport_order_state":"arrived"})", "number"),
                  (std::vector<std::string>{"YS26121804", "YS26121805"}));
        ASSERT_EQ(Ask(fake, "/api/storage3PLOrder", R"({"items":[{"id":"7301"}]})")->GetChildValue("code"),
                  "0");
    }
    FakeService fresh;
    EXPECT_EQ(Transports(fresh, R"({"number":"YS26121801"})", "is_verified"), std::vector<std::string>{"0"});
    EXPECT_EQ(Shown(fresh, R"({"id":"7301"})", "od_state"), std::vector<std::string>{"wt"});
}

// A UTF-8 literal as the wire carries it, for the rows of the refusal table.
const char* Utf(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

TEST(FakeServiceThreePL, AnOrderIsTakenUnderAContractInForceOnItsDay)
{
    FakeService fake;
    // 6709 ran out at mid-year: an order of its part dated before then is its.
    const auto dated =
        Ask(fake, "/api/insert3PLOrder",
            Utf(u8R"({"items":[{"project_name":"华东仓配项目","carrier_name":"德邦物流杭州分拨中心",)"
                u8R"("serial":"GB10041-B","bill_date":"2026-06-01"}]})"));
    EXPECT_EQ(dated->GetChildValue("code"), "0") << dated->ToJson();
    // A whole-vehicle order names the parts it carries; 6707 offers both.
    const auto vehicle =
        Ask(fake, "/api/insert3PLOrder",
            Utf(u8R"({"items":[{"project_name":"华东仓配项目","carrier_name":"浙江安吉物流有限公司",)"
                u8R"("od_type":"vehicle","serial":"P10020-A"}]})"));
    EXPECT_EQ(vehicle->GetChildValue("code"), "0") << vehicle->ToJson();
    EXPECT_EQ(Shown(fake, R"({"serial":"GB10041-B"})", "order_number").size(), 1U);
}

// 7301 and 7302 wait to be arranged, 7303 is stored, 7308 verified.
const StoreRefusal kThreePLRefusals[] = {
    {"ChangingAnUnknownOrder", "/api/update3PLOrder", R"({"items":[{"id":"7399","pieces":"1"}]})", "404",
     "7399"},
    {"ChangingAnOrderWithoutItsId", "/api/update3PLOrder", R"({"items":[{"pieces":"1"}]})", "400"},
    {"EnteringAnOrderWithoutItsProject", "/api/insert3PLOrder",
     R"({"items":[{"project_name":"A"},{"serial":"P-1"}]})", "400"},
    {"EnteringNoOrder", "/api/insert3PLOrder", R"({"items":[]})", "400"},
    // The sample contracts: 6707 of 华东仓配项目 with 浙江安吉 in force with its parts; 6709 with
    // 德邦 ran out at mid-year; 6703 of 港城五金零担 waits for its approval.
    {"EnteringAnOrderNoContractOffers", "/api/insert3PLOrder",
     Utf(u8R"({"items":[{"project_name":"华东仓配项目","carrier_name":"浙江安吉物流有限公司",)"
         u8R"("serial":"P10020-A"},{"project_name":"华东仓配项目","carrier_name":"上海佳吉快运"}]})"),
     "409", Utf(u8"上海佳吉快运")},
    {"EnteringAPartItsContractLacks", "/api/insert3PLOrder",
     Utf(u8R"({"items":[{"project_name":"华东仓配项目","carrier_name":"浙江安吉物流有限公司",)"
         u8R"("serial":"X-1"}]})"),
     "409", "X-1"},
    {"EnteringAnOrderAfterItsContractRanOut", "/api/insert3PLOrder",
     Utf(u8R"({"items":[{"project_name":"华东仓配项目","carrier_name":"德邦物流杭州分拨中心",)"
         u8R"("serial":"GB10041-B","bill_date":"2026-07-01"}]})"),
     "409", Utf(u8"GB10041-B")},
    {"EnteringAnOrderUnderAContractNotApproved", "/api/insert3PLOrder",
     Utf(u8R"({"items":[{"project_name":"港城五金零担","carrier_name":"浙江安吉物流有限公司",)"
         u8R"("serial":"GC-WJ-1120"}]})"),
     "409", Utf(u8"GC-WJ-1120")},
    {"StoringAnUnknownOrder", "/api/storage3PLOrder", R"({"items":[{"id":"7301"},{"id":"7399"}]})", "404",
     "7399"},
    {"StoringAStoredOrder", "/api/storage3PLOrder", R"({"items":[{"id":"7301"},{"id":"7303"}]})", "409",
     "SD26120183"},
    {"VerifyingAVerifiedOrder", "/api/verify3PLOrder", R"({"items":[{"id":"7302"},{"id":"7308"}]})", "409",
     "SD26120188"},
    {"ReopeningAnOpenOrder", "/api/unclose3PLOrder", R"({"items":[{"id":"7301"}]})", "409", "SD26120181"},
    {"RejectingAnUnsubmittedOrder", "/api/reject3PLOrder", R"({"items":[{"id":"7301"}]})", "409",
     "SD26120181"},
    {"DeletingAnUnknownOrder", "/api/delete3PLOrder", R"({"items":[{"id":"7302"},{"id":"7399"}]})", "404",
     "7399"},
};

class ThreePLRefusal : public testing::TestWithParam<StoreRefusal>
{
};

TEST_P(ThreePLRefusal, IsInTheServicesMannerAndChangesNoOrder)
{
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), {{"/api/query3PLOrder",
                                                      R"({"rows":"100"})",
                                                      {"id", "order_number", "od_state", "is_verified",
                                                       "is_closed", "is_submit", "pieces"}}});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThreePLRefusal, testing::ValuesIn(kThreePLRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace three_pl_chain_test
