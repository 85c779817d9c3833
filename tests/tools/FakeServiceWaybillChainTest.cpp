// The stand-in is strict as the service: a path it does not have is answered 404, and the
// waybill saved at the editor is the one every later step finds, moved only in order.

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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
    EXPECT_EQ(fake.UnknownPaths(),
              (std::vector<std::string>{"/api/queryNoSuchThing", "/api/queryRZSOrderReceipt"}));
}

struct RefusalCase {
    const char* name;
    const char* path;
    const char* json;
    const char* code;
};

// Each kind of refusal of the waybill chain: a record the store does not hold, a record without a
// field it needs, a step out of order.
const RefusalCase kWaybillRefusals[] = {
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
    // The lists read as before: the 34 sample waybills (4 of them on the sample trucks), the
    // departure warehouse's 8, the list's 8 and the 6 the statements drill down into.
    EXPECT_EQ(Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin"})")->GetChildValue("total"), "56");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZSOrderReceipt", "{}"), "61003")->GetChildValue("receipt_state"),
              "signed");
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeServiceRefusal, testing::ValuesIn(kWaybillRefusals),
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

    const auto listed =
        Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","offset":"0","rows":"100"})");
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

// 运单管理's conditions, each as the service narrows the branch's waybills by it: the ids the
// list holds and those it leaves out; where a field is named, every listed waybill holds its value.
struct ListCase {
    const char* name;
    const char* json;
    std::vector<const char*> listed;
    std::vector<const char*> left;
    const char* field = nullptr;
    const char* value = nullptr;
};

const ListCase kListCases[] = {
    // 61001 and the list's sample 60001 are of branch 12, 61301 of the head office (7), which
    // sees every branch's.
    {"Branch", R"({"department_id":"12"})", {"61001", "60001"}, {"61301"}, "department_id", "12"},
    {"HeadOffice", R"({"department_id":"7"})", {"61301", "61001", "60001"}, {}},
    {"State",
     R"({"shipping_order_state":"waiting_accept"})",
     {"61004", "60006"},
     {"61001", "60001"},
     "shipping_order_state",
     "waiting_accept"},
    // A part of the number finds the list's samples; asked strictly, the number is whole.
    {"NumberPart", R"({"number":"HZ26121300"})", {"60001", "60008"}, {"61001"}},
    {"NumberStrict",
     R"({"number":"HZ2612130001","strict":"1"})",
     {"60001"},
     {"60002"},
     "number",
     "HZ2612130001"},
    {"NumberStrictPart", R"({"number":"HZ26121300","strict":"1"})", {}, {"60001"}},
    // The samples stand in no warehouse of their own: every warehouse of the branch holds them.
    {"Warehouse", R"({"warehouse_id":"301"})", {"61001", "60001"}, {}},
};

class FakeServiceWaybillList : public testing::TestWithParam<ListCase>
{
};

TEST_P(FakeServiceWaybillList, ListsTheStoredWaybillsMeetingTheCondition)
{
    const ListCase& c = GetParam();
    FakeService fake;
    const auto reply = Ask(fake, "/api/queryRZSOrder", c.json);
    ASSERT_EQ(reply->GetChildValue("code"), "0");
    for (const char* id : c.listed)
        EXPECT_NE(RowOf(*reply, id), nullptr) << id;
    for (const char* id : c.left)
        EXPECT_EQ(RowOf(*reply, id), nullptr) << id;
    const CAPPParamItem* items = reply->FindChild("items");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(reply->GetChildValue("total"), std::to_string(items->children.size()));
    if (c.field != nullptr) {
        for (const auto& row : items->children) {
            EXPECT_EQ(row->GetChildValue(c.field), c.value) << row->GetChildValue("id");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Conditions, FakeServiceWaybillList, testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A waybill entered in another warehouse is that warehouse's, of the day it was accepted; the
// list pages as asked.
TEST(FakeServiceWaybillList, AWaybillIsOfItsWarehouseAndItsDayAndTheListIsPaged)
{
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/insertRZSOrder",
            R"({"items":[{"consignor_name":"杭州衡远","warehouse_id":"302","department_id":"7",)"
            R"("accept_date":"2026-12-16 09:00:00"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZSOrder", R"({"warehouse_id":"301"})"), id), nullptr);
    EXPECT_NE(RowOf(*Ask(fake, "/api/queryRZSOrder", R"({"warehouse_id":"302"})"), id), nullptr);
    // It was accepted on the 16th: a range of the 17th leaves it out, the samples kept from before
    // the day stay in every range.
    const auto ofThe17th =
        Ask(fake, "/api/queryRZSOrder", R"({"rz_start_date":"2026-12-17","rz_stop_date":"2026-12-17"})");
    EXPECT_EQ(RowOf(*ofThe17th, id), nullptr);
    EXPECT_NE(RowOf(*ofThe17th, "61002"), nullptr);
    EXPECT_NE(RowOf(*Ask(fake, "/api/queryRZSOrder",
                         R"({"rz_start_date":"2026-12-10","rz_stop_date":"2026-12-16"})"),
                    id),
              nullptr);

    const auto all = Ask(fake, "/api/queryRZSOrder", "{}");
    const int total = std::stoi(all->GetChildValue("total"));
    ASSERT_GT(total, 40);
    const auto second = Ask(fake, "/api/queryRZSOrder", R"({"offset":"40","rows":"40"})");
    EXPECT_EQ(second->GetChildValue("total"), std::to_string(total));
    EXPECT_EQ(second->GetChildValue("offset"), "40");
    ASSERT_EQ(second->FindChild("items")->children.size(), static_cast<size_t>(total - 40));
    // The second page begins where the whole list's 41st row stands, and ends with the new one.
    EXPECT_EQ(second->FindChild("items")->children.front()->GetChildValue("id"),
              all->FindChild("items")->children[40]->GetChildValue("id"));
    EXPECT_EQ(second->FindChild("items")->children.back()->GetChildValue("id"), id);
}

// A customer statement drills down into the consignor's waybills of the store: the waybill list
// holds them too, and a write-off of a waybill's open fee takes it off the unpaid drill-down
// while the whole drill-down keeps it.
TEST(FakeServiceWaybillList, TheStatementsDrillDownReadsTheStoredWaybillsAndFollowsTheirWriteOffs)
{
    FakeService fake;
    const std::string consignor = R"("rz_query_type":"fee|finance","strict":"1","consignor_name":")" +
                                  chain_replies::U8(u8"杭州华联电器有限公司") + R"(")";
    const std::string drillDown = "{" + consignor + "}";
    const auto unpaid = Ask(fake, "/api/queryRZSOrderUnpayFee", drillDown);
    EXPECT_EQ(unpaid->GetChildValue("total"), "2") << unpaid->ToJson();
    ASSERT_NE(RowOf(*unpaid, "62201"), nullptr);
    EXPECT_NE(RowOf(*unpaid, "62203"), nullptr);
    // 62202's monthly fee is written off whole.
    EXPECT_EQ(RowOf(*unpaid, "62202"), nullptr);
    EXPECT_NE(RowOf(*Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":"62201"})"), "62201"),
              nullptr);

    const auto booked = Ask(fake, "/api/insertRZSOrderVerification",
                            R"({"items":[{"bill_id":"62201","fee_type":"monthly","amount":"560"}]})");
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();
    const auto after = Ask(fake, "/api/queryRZSOrderUnpayFee", drillDown);
    EXPECT_EQ(after->GetChildValue("total"), "1") << after->ToJson();
    EXPECT_EQ(RowOf(*after, "62201"), nullptr);
    const auto whole = Ask(fake, "/api/queryRZSOrder", drillDown);
    EXPECT_EQ(whole->GetChildValue("total"), "3");
    const CAPPParamItem* written = RowOf(*whole, "62201");
    ASSERT_NE(written, nullptr);
    EXPECT_DOUBLE_EQ(std::atof(written->GetChildValue("v_monthly").c_str()), 560);
    // The days sent narrow it: none of 华联's was accepted a week ago.
    const auto weekAgo =
        Ask(fake, "/api/queryRZSOrder",
            "{" + consignor + R"(,"rz_start_date":"2026-12-20","rz_stop_date":"2026-12-24"})");
    EXPECT_EQ(weekAgo->GetChildValue("total"), "0");
}

} // namespace

// 修改 of a waybill's goods: the list shows the summary of the lines the waybill now holds (a
// changed line, a new one, a removed one), not the one it was saved with nor the one the change
// carried along from before; the totals keep every decimal the lines have.
TEST(FakeServiceWaybillChain, AChangedWaybillsListedGoodsSummaryIsMadeAgainFromItsLines)
{
    FakeService fake;
    const auto saved = Ask(
        fake, "/api/insertRZSOrder",
        R"({"items":[{"consignor_name":"杭州衡远","consignee_name":"宁波港",)"
        R"("RZ_SHIPPING_ORDER_GOODS_LIST":[)"
        R"({"iseq":"1","goods_name":"棉布","package_name":"纸箱","piece":"3","weight":"100.5","volume":"1.2"},)"
        R"({"iseq":"2","goods_name":"棉纱","package_name":"编织袋","piece":"2","weight":"40","volume":"0.4"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = FirstId(*saved);
    const auto listedRow = [&fake, &id](const char* field) {
        const auto listed = Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":")" + id + R"("})");
        const CAPPParamItem* row = RowOf(*listed, id);
        return row != nullptr ? row->GetChildValue(field) : std::string("(not listed)");
    };
    ASSERT_EQ(listedRow("goods_name"), "棉布/棉纱");
    ASSERT_EQ(listedRow("piece"), "5");

    // Line 1 retyped, line 2 taken away, line 3 new; the header still carries the old summary.
    const auto changed = Ask(
        fake, "/api/updateRZSOrder",
        R"({"items":[{"id":")" + id +
            R"(","goods_name":"棉布/棉纱","piece":"5","weight":"140.5",)"
            R"("RZ_SHIPPING_ORDER_GOODS_LIST":[)"
            R"({"iseq":"1","goods_name":"涤纶","package_name":"木箱","piece":"4","weight":"12345.67","volume":"2.125"},)"
            R"({"iseq":"2","is_deleted":"1"},)"
            R"({"iseq":"3","goods_name":"涤纶","package_name":"纸箱","piece":"3","weight":"0.01","volume":"0.5"}]}]})");
    ASSERT_EQ(changed->GetChildValue("code"), "0") << changed->ToJson();
    const struct {
        const char* field;
        const char* shown;
    } summary[] = {
        {"goods_name", "涤纶"}, {"package_name", "木箱/纸箱"}, {"piece", "7"},
        {"weight", "12345.68"}, {"volume", "2.625"},
    };
    for (const auto& s : summary)
        EXPECT_EQ(listedRow(s.field), s.shown) << s.field;
}
