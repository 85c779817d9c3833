// The waybill summary on the stand-in's one store: a waybill entered is listed with its own fields
// and no leg, and once loaded onto a truck and departed shows the truck's number, plate, driver,
// departure and share of the freight, with the profit left; the bar's conditions and the paging
// narrow the stored waybills; the sample legs (drayage run, centre distribution) and a transfer
// saved today show beside their waybills.

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace waybill_summary_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// A waybill saved at 开单 for the head office; its id.
std::string SaveWaybill(FakeService& fake, const std::string& fields)
{
    const auto saved =
        Ask(fake, "/api/insertRZSOrder",
            R"({"items":[{"consignee_name":"NB-Port","piece":"6","department_id":"7",)" + fields + "}]}");
    EXPECT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    return FirstId(*saved);
}

// 运单汇总's query with the bar's conditions added.
std::unique_ptr<CAPPParamItem> Summary(FakeService& fake, const std::string& conditions = "",
                                       const std::string& page = R"("offset":"0","rows":"200")",
                                       const std::string& branch = "7")
{
    return Ask(fake, "/api/querySOrderSummary",
               R"({"department_id":")" + branch +
                   R"(","rz_start_date":"2026-12-01 00:00:00","rz_stop_date":"2026-12-31 23:59:59",)" +
                   conditions + page + "}");
}

std::string Shown(FakeService& fake, const std::string& waybill, const char* column)
{
    const auto reply = Summary(fake);
    const CAPPParamItem* row = RowOf(*reply, waybill);
    return row != nullptr ? row->GetChildValue(column) : "(not listed)";
}

TEST(WaybillSummaryChain, AWaybillLoadedAndDepartedShowsItsTruckAndWhatIsLeftOfItsFee)
{
    FakeService fake;
    const std::string waybill =
        SaveWaybill(fake, R"("consignor_name":"HZ-Hengyuan","weight":"300","total_fee":"600.00")");
    const std::string other =
        SaveWaybill(fake, R"("consignor_name":"HZ-Tianhe","weight":"100","total_fee":"200.00")");

    // Entered only: its own fields, no leg.
    auto reply = Summary(fake);
    const CAPPParamItem* row = RowOf(*reply, waybill);
    ASSERT_NE(row, nullptr) << reply->ToJson();
    EXPECT_EQ(row->GetChildValue("consignor_name"), "HZ-Hengyuan");
    EXPECT_EQ(row->GetChildValue("total_fee"), "600.00");
    for (const char* leg :
         {"t_number", "t_vehicle_number", "t_driver_name", "ts_number", "d_number", "r_number"})
        EXPECT_EQ(row->GetChildValue(leg), "") << leg;
    EXPECT_EQ(row->GetChildValue("profit"), "600.00");

    for (const std::string& id : {waybill, other})
        ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(id))->GetChildValue("code"), "0");
    const auto made =
        Ask(fake, "/api/insertRZTransportOrder",
            R"({"items":[{"vehicle_number":"ZJ-A5T302","driver_name":"Wang Jianjun","department_id":"7",)"
            R"("transport_order_state":"loaded","transport_type":"ltll","total_fee":"240.00",)"
            R"("oil_card":"80.00"}]})");
    const std::string order = FirstId(*made);
    ASSERT_FALSE(order.empty()) << made->ToJson();
    for (const std::string& id : {waybill, other})
        ASSERT_EQ(Ask(fake, "/api/insertRZTransportOrderRelateGoods",
                      R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" + id +
                          R"("}]})")
                      ->GetChildValue("code"),
                  "0");

    // Loaded: the truck's order shows, its freight shared by weight; not yet departed.
    reply = Summary(fake);
    row = RowOf(*reply, waybill);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("t_number"), "YS2612190001");
    EXPECT_EQ(row->GetChildValue("t_vehicle_number"), "ZJ-A5T302");
    EXPECT_EQ(row->GetChildValue("t_driver_name"), "Wang Jianjun");
    EXPECT_EQ(row->GetChildValue("t_total_fee"), "180.00");
    EXPECT_EQ(row->GetChildValue("t_oil_card"), "60.00");
    EXPECT_EQ(row->GetChildValue("t_dispatch_time"), "");
    EXPECT_EQ(RowOf(*reply, other)->GetChildValue("t_total_fee"), "60.00");

    ASSERT_EQ(Ask(fake, "/api/departRZTransportOrder",
                  R"({"items":[{"id":")" + order + R"(","dispatch_time":"2026-12-19 11:30:00"}]})")
                  ->GetChildValue("code"),
              "0");
    reply = Summary(fake);
    row = RowOf(*reply, waybill);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("shipping_order_state"), "transit");
    EXPECT_EQ(row->GetChildValue("t_dispatch_time"), "2026-12-19 11:30:00");
    EXPECT_EQ(row->GetChildValue("t_number"), "YS2612190001");
    EXPECT_EQ(row->GetChildValue("profit"), "420.00");
    EXPECT_EQ(row->GetChildValue("profit_rate"), "0.7000");

    // Its truck invalidated, the waybill shows no truck again.
    ASSERT_EQ(Ask(fake, "/api/invalidRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    EXPECT_EQ(Shown(fake, waybill, "t_number"), "");
}

TEST(WaybillSummaryChain, TheBarsConditionsAndThePageNarrowTheStoredWaybills)
{
    FakeService fake;
    const std::string early = SaveWaybill(
        fake, R"("consignor_name":"WZ-Ruifeng","dest_station":"Ningbo","accept_date":"2026-11-20 09:00:00")");
    const std::string late = SaveWaybill(
        fake, R"("consignor_name":"WZ-Ruifeng","dest_station":"Suzhou","accept_date":"2026-12-18 09:00:00")");
    const std::string accepted = SaveWaybill(
        fake, R"("consignor_name":"WZ-Ruifeng","dest_station":"Suzhou","accept_date":"2026-12-18 10:00:00")");
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(accepted))->GetChildValue("code"), "0");

    struct Narrowing {
        const char* name;
        std::string conditions;
        std::vector<std::string> ids;
        std::string branch = "7";
    };
    const Narrowing cases[] = {
        // The November waybill lies before the period.
        {"consignor", R"("consignor_name":"WZ-Ruifeng",)", {late, accepted}},
        {"destination", R"("consignor_name":"WZ-Ruifeng","dest_station":"Suzhou",)", {late, accepted}},
        {"state", R"("consignor_name":"WZ-Ruifeng","shipping_order_state":"waiting",)", {accepted}},
        {"one waybill", R"("id":")" + late + R"(",)", {late}},
        {"another branch", R"("consignor_name":"WZ-Ruifeng",)", {}, "12"},
    };
    for (const Narrowing& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Summary(fake, c.conditions, R"("offset":"0","rows":"200")", c.branch);
        EXPECT_EQ(Listed(*reply, "id"), c.ids) << reply->ToJson();
        EXPECT_EQ(reply->FindChild("sum")->GetChildValue("total_rows"), std::to_string(c.ids.size()));
    }
    (void)early;

    // Paged: the second page of one row is the second waybill, the count is of all.
    const auto second = Summary(fake, R"("consignor_name":"WZ-Ruifeng",)", R"("offset":"1","rows":"1")");
    EXPECT_EQ(Listed(*second, "id"), std::vector<std::string>{accepted});
    EXPECT_EQ(second->GetChildValue("total"), "2");
}

TEST(WaybillSummaryChain, TheDrayageTheDistributionAndATransferShowBesideTheirWaybill)
{
    FakeService fake;
    // HZ2612150021 (64001) went out on the pickup run TH2612180001 and was handed on by the centre.
    auto reply = Summary(fake, R"("id":"64001",)");
    const CAPPParamItem* row = RowOf(*reply, "64001");
    ASSERT_NE(row, nullptr) << reply->ToJson();
    EXPECT_EQ(row->GetChildValue("d_number"), "TH2612180001");
    EXPECT_EQ(row->GetChildValue("d_vehicle_number"), U8(u8"浙A12345"));
    EXPECT_EQ(row->GetChildValue("d_total_fee"), "60");
    EXPECT_EQ(row->GetChildValue("r_vehicle_number"), U8(u8"浙A3K281"));
    EXPECT_EQ(row->GetChildValue("r_r_total_fee"), "40");
    EXPECT_EQ(row->GetChildValue("ts_number"), "");

    const auto saved =
        Ask(fake, "/api/insertRZTransferOrder",
            R"({"items":[{"shipping_order_id":"64001","carrier_name":"NB-Shunda","out_type":"out",)"
            R"("dispatch_time":"2026-12-19 15:00:00","total_fee":"90.00"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    reply = Summary(fake, R"("id":"64001",)");
    row = RowOf(*reply, "64001");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("ts_number"), "ZZ2612190001");
    EXPECT_EQ(row->GetChildValue("ts_carrier_name"), "NB-Shunda");
    EXPECT_EQ(row->GetChildValue("ts_dispatch_time"), "2026-12-19 15:00:00");
    EXPECT_EQ(row->GetChildValue("ts_total_fee"), "90.00");
    // Its fee of 180 less the run's 60, the distribution's 40 and the transfer's 90.
    EXPECT_EQ(row->GetChildValue("total_fee"), "180.00");
    EXPECT_EQ(row->GetChildValue("profit"), "-10.00") << row->ToJson();
}

} // namespace waybill_summary_chain_test
