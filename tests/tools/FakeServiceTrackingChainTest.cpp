// The tracking records and the print counts are records of the store: a waybill's steps write its
// tracking as they are taken, and 查货, the tracking list and an order's tracking view read the
// same rows; a print raises the printed document's own count, which its list shows.

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

using chain_replies::Listed;
using chain_replies::U8;

// What 查货 lists of the waybill's tracking, one field of each row in the order shown.
std::vector<std::string> CargoSearchTracking(FakeService& fake, const std::string& waybill, const char* field)
{
    const auto reply =
        Ask(fake, "/api/queryRZSOrderTracking", R"({"department_id":"7","id":")" + waybill + R"("})");
    const CAPPParamItem* items = reply->FindChild("items");
    const CAPPParamItem* tracking = items != nullptr && !items->children.empty()
                                        ? items->children.front()->FindChild("tracking")
                                        : nullptr;
    std::vector<std::string> values;
    for (size_t i = 0; tracking != nullptr && i < tracking->children.size(); ++i)
        values.push_back(tracking->children[i]->GetChildValue(field));
    return values;
}

TEST(FakeServiceTrackingChain, AWaybillsStepsAreItsTrackingOnCargoSearchAndOnTheTrackingListInOrder)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/insertRZSOrder",
                           R"({"items":[{"consignor_name":"HZHY","consignee_name":"NBG","piece":"6",)"
                           R"("department_id":"7","number_of_receipt":"1"}]})");
    const std::string waybill = FirstId(*saved);
    const std::string number = saved->FindChild("items")->children.front()->GetChildValue("number");
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybill))->GetChildValue("code"), "0");
    const std::string order =
        FirstId(*Ask(fake, "/api/insertRZTransportOrder",
                     R"({"items":[{"vehicle_number":")" + U8(u8"浙A5T302") +
                         R"(","department_id":"7",)"
                         R"("transport_order_state":"loaded","transport_type":"ltll"}]})"));
    ASSERT_EQ(Ask(fake, "/api/insertRZTransportOrderRelateGoods",
                  R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" + waybill +
                      R"(","iseq":"1"}]})")
                  ->GetChildValue("code"),
              "0");
    ASSERT_EQ(Ask(fake, "/api/departRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/arrivedRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/signedRZSOrderReceipt",
                  R"({"number_of_op":"1","items":[{"id":")" + waybill + R"(","receipt_signer":")" +
                      U8(u8"李红") + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    // A note entered by hand on the waybill's tracking view comes after them.
    ASSERT_EQ(Ask(fake, "/api/insertTrack",
                  R"({"items":[{"id":"","department_id":"7","order_id":")" + waybill +
                      R"(","order_type":"s_order","op_type":"track","descr":")" + U8(u8"客户来电催货") +
                      R"("}]})")
                  ->GetChildValue("code"),
              "0");

    const std::vector<std::string> steps = {U8(u8"已开单，待受理"),       U8(u8"已受理，待发运"),
                                            U8(u8"已装车，车辆浙A5T302"), U8(u8"已发车，车辆浙A5T302"),
                                            U8(u8"已到达，车辆浙A5T302"), U8(u8"回单已签收，签收人李红"),
                                            U8(u8"客户来电催货")};
    EXPECT_EQ(CargoSearchTracking(fake, waybill, "descr"), steps);
    EXPECT_EQ(CargoSearchTracking(fake, waybill, "op_type"),
              (std::vector<std::string>{"track", "track", "track", "depart", "arrive", "signed", "track"}));

    // The tracking list, narrowed to the waybill's number, shows the same steps newest first.
    const auto listed =
        Ask(fake, "/api/queryTrack",
            R"({"order_type":"s_order","number":")" + number + R"(","offset":"0","rows":"40"})");
    std::vector<std::string> newestFirst(steps.begin(), steps.end() - 1);
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(Listed(*listed, "descr"), newestFirst);
    EXPECT_EQ(listed->FindChild("sum")->GetChildValue("total_rows"), "6");
    // The waybill's own tracking view reads every row of it.
    const auto viewed =
        Ask(fake, "/api/queryTrack", R"({"order_type":"s_order","order_id":")" + waybill + R"("})");
    EXPECT_EQ(Listed(*viewed, "descr").size(), steps.size());
    EXPECT_EQ(Listed(*viewed, "descr").front(), steps.back());
}

TEST(FakeServiceTrackingChain, ARecordChangedOrDeletedOnAnOrdersViewIsWhatItsViewReadsNext)
{
    FakeService fake;
    const std::string transport = R"({"order_type":"transport","order_id":"71001","offset":"0","rows":"20"})";
    ASSERT_EQ(Listed(*Ask(fake, "/api/queryTrack", transport), "id"),
              (std::vector<std::string>{"7102", "7101"}));
    ASSERT_EQ(Ask(fake, "/api/updateTrack",
                  R"({"items":[{"id":"7102","descr":")" + U8(u8"到达嘉兴，卸货一半") + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    ASSERT_EQ(Ask(fake, "/api/deleteTrack", Named("7101"))->GetChildValue("code"), "0");
    const auto read = Ask(fake, "/api/queryTrack", transport);
    EXPECT_EQ(Listed(*read, "id"), std::vector<std::string>{"7102"});
    EXPECT_EQ(Listed(*read, "descr"), std::vector<std::string>{U8(u8"到达嘉兴，卸货一半")});
    // Another order's records are its own.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryTrack", R"({"order_type":"transfer","order_id":"75001"})"), "id"),
              (std::vector<std::string>{"7104", "7103"}));
}

TEST(FakeServiceTrackingChain, APrintRaisesThePrintedDocumentsCountWhichItsListShows)
{
    FakeService fake;
    const std::string waybillList = R"({"site_type":"origin","id":"61001"})";
    const std::string before =
        RowOf(*Ask(fake, "/api/queryRZSOrder", waybillList), "61001")->GetChildValue("prt_cnt");
    for (int print = 0; print < 2; ++print)
        ASSERT_EQ(Ask(fake, "/api/setRZSOrderPrintCount", Named("61001"))->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZSOrder", waybillList), "61001")->GetChildValue("prt_cnt"),
              std::to_string(std::atoi(before.c_str()) + 2));
    // A stock-out order's delivery note is counted apart from the order's own prints.
    const std::string outList = R"({"id":"72001","offset":"0","rows":"40"})";
    const auto outBefore = Ask(fake, "/api/v1/wms/out/query", outList);
    ASSERT_EQ(RowOf(*outBefore, "72001")->GetChildValue("prt_cnt"), "1");
    ASSERT_EQ(Ask(fake, "/api/setWMSOrderPrintCount",
                  R"({"items":[{"id":"72001","print_type":"wms_delivery_order"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto outAfter = Ask(fake, "/api/v1/wms/out/query", outList);
    EXPECT_EQ(RowOf(*outAfter, "72001")->GetChildValue("prt_cnt"), "1");
    EXPECT_EQ(RowOf(*outAfter, "72001")->GetChildValue("dpt_cnt"), "1");
    EXPECT_EQ(fake.PrintCounts(),
              (std::map<std::string, int>{{"/api/setRZSOrderPrintCount|61001", 2},
                                          {"/api/setWMSOrderPrintCount|72001|wms_delivery_order", 1}}));
}

struct TrackRefusal {
    const char* name;
    const char* path;
    const char* json;
    const char* code;
};

// Each kind of refusal of the tracking records and the print counts: a record the store does not
// hold, a record without a field it needs. Neither has a life cycle, so no step is out of order.
const TrackRefusal kTrackRefusals[] = {
    {"ChangingAnUnknownRecord", "/api/updateTrack", R"({"items":[{"id":"4711","descr":"x"}]})", "404"},
    {"DeletingAnUnknownRecord", "/api/deleteTrack", R"({"items":[{"id":"4711"}]})", "404"},
    {"ARecordWithoutItsOrder", "/api/insertTrack", R"({"items":[{"order_type":"transport","descr":"x"}]})",
     "400"},
    {"AChangeWithoutAnId", "/api/updateTrack", R"({"items":[{"descr":"x"}]})", "400"},
    {"PrintingAnUnknownWaybill", "/api/setRZSOrderPrintCount", R"({"items":[{"id":"4711"}]})", "404"},
    {"PrintingAnUnknownStockOrder", "/api/setWMSOrderPrintCount",
     R"({"items":[{"id":"4711","print_type":"wms_out_order"}]})", "404"},
    {"APrintWithoutItsKind", "/api/setWMSOrderPrintCount", R"({"items":[{"id":"72001"}]})", "400"},
    // One unknown document among known ones counts none of them.
    {"AnUnknownAmongKnown", "/api/setRZSOrderPrintCount", R"({"items":[{"id":"61001"},{"id":"4711"}]})",
     "404"},
};

class FakeServiceTrackRefusal : public testing::TestWithParam<TrackRefusal>
{
};

TEST_P(FakeServiceTrackRefusal, IsInTheServicesMannerAndChangesNothing)
{
    const TrackRefusal& c = GetParam();
    FakeService fake;
    const auto reply = Ask(fake, c.path, c.json);
    EXPECT_EQ(reply->GetChildValue("code"), c.code);
    EXPECT_FALSE(reply->GetChildValue("msg").empty());
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryTrack", R"({"order_type":"transport","order_id":"71001"})"), "id"),
              (std::vector<std::string>{"7102", "7101"}));
    EXPECT_TRUE(fake.PrintCounts().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeServiceTrackRefusal, testing::ValuesIn(kTrackRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
