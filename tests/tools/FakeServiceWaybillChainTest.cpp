// The stand-in is strict as the service: a path it does not have is answered 404, and the
// waybill saved at the editor is the one every later step finds, moved only in order.

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

TEST(FakeServiceStrictness, AnUnknownPathIsAnswered404AndNoted)
{
    FakeService fake;
    EXPECT_EQ(Ask(fake, "/api/queryNoSuchThing", "{}")->GetChildValue("code"), "404");
    EXPECT_EQ(Ask(fake, "/api/queryNoSuchThing", "{}")->GetChildValue("code"), "404");
    // A path the service has still answers, until it is withdrawn.
    EXPECT_EQ(Ask(fake, "/api/queryRZSOrderReceipt", "{}")->GetChildValue("code"), "0");
    fake.WithdrawPath("/api/queryRZSOrderReceipt");
    EXPECT_EQ(Ask(fake, "/api/queryRZSOrderReceipt", "{}")->GetChildValue("code"), "404");
    EXPECT_EQ(fake.UnknownPaths(), (std::vector<std::string>{"/api/queryNoSuchThing", "/api/queryRZSOrderReceipt"}));
}

struct RefusalCase {
    const char* name;
    const char* path;
    const char* json;
    const char* code;
};

// Each kind of refusal of the waybill chain: a record the store does not hold, a record without a
// field it needs, a step out of order.
const RefusalCase kRefusals[] = {
    {"UnknownWaybill", "/api/updateRZSOrder", R"({"items":[{"id":"4711","remark":"x"}]})", "404"},
    {"UnknownReceipt", "/api/signedRZSOrderReceipt", R"({"items":[{"id":"4711"}]})", "404"},
    {"WaybillWithoutId", "/api/updateRZSOrder", R"({"items":[{"remark":"x"}]})", "400"},
    {"WaybillWithoutConsignor", "/api/insertRZSOrder", R"({"items":[{"consignee_name":"宁波港"}]})", "400"},
    // 61001 is a waiting sample waybill, accepted already; 61003 a signed sample receipt.
    {"AcceptingAnAcceptedWaybill", "/api/acceptRZSOrder", R"({"items":[{"id":"61001"}]})", "409"},
    {"SigningASignedReceipt", "/api/signedRZSOrderReceipt", R"({"items":[{"id":"61003"}]})", "409"},
};

class FakeServiceRefusal : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(FakeServiceRefusal, IsInTheServicesMannerAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    FakeService fake;
    const auto reply = Ask(fake, c.path, c.json);
    EXPECT_EQ(reply->GetChildValue("code"), c.code);
    EXPECT_FALSE(reply->GetChildValue("msg").empty());
    // The lists read as before: the branch's 30 sample waybills and the departure warehouse's 8.
    EXPECT_EQ(Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin"})")->GetChildValue("total"), "38");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZSOrderReceipt", "{}"), "61003")->GetChildValue("receipt_state"),
              "signed");
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeServiceRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FakeServiceWaybillChain, TheSavedWaybillIsListedAcceptedOnceAndItsReceiptSignedOnce)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/insertRZSOrder",
                           R"({"items":[{"consignor_name":"杭州衡远","consignee_name":"宁波港","piece":"6",)"
                           R"("number_of_receipt":"1","shipping_order_state":"waiting"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem* waybill = saved->FindChild("items")->children.front().get();
    const std::string id = waybill->GetChildValue("id");
    const std::string number = waybill->GetChildValue("number");
    EXPECT_EQ(number.substr(0, 2), "HZ");
    // It waits to be accepted, whatever the editor sent.
    EXPECT_EQ(waybill->GetChildValue("shipping_order_state"), "waiting_accept");

    const auto listed = Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","offset":"0","rows":"50"})");
    const CAPPParamItem* row = RowOf(*listed, id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("number"), number);
    EXPECT_EQ(row->GetChildValue("consignee_name"), "宁波港");
    EXPECT_EQ(row->GetChildValue("piece"), "6");

    const std::string named = R"({"items":[{"id":")" + id + R"("}]})";
    EXPECT_EQ(Ask(fake, "/api/acceptRZSOrder", named)->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":")" + id + R"("})"), id)
                  ->GetChildValue("shipping_order_state"),
              "waiting");
    EXPECT_EQ(Ask(fake, "/api/acceptRZSOrder", named)->GetChildValue("code"), "409");

    auto receipts = Ask(fake, "/api/queryRZSOrderReceipt", "{}");
    const CAPPParamItem* receipt = RowOf(*receipts, id);
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->GetChildValue("number"), number);
    EXPECT_EQ(receipt->GetChildValue("receipt_state"), "waiting");
    const std::string signing = R"({"items":[{"id":")" + id + R"(","receipt_signer":"王五"}]})";
    EXPECT_EQ(Ask(fake, "/api/signedRZSOrderReceipt", signing)->GetChildValue("code"), "0");
    receipts = Ask(fake, "/api/queryRZSOrderReceipt", "{}");
    receipt = RowOf(*receipts, id);
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->GetChildValue("receipt_state"), "signed");
    EXPECT_EQ(receipt->GetChildValue("receipt_signer"), "王五");
    EXPECT_EQ(Ask(fake, "/api/signedRZSOrderReceipt", signing)->GetChildValue("code"), "409");
}

} // namespace
