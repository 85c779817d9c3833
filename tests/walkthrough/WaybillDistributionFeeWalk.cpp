// 运单管理 → a waybill's row menu → 查看分流信息: the waybill's distribution fee is asked for by
// the waybill and shown read-only, each fee beside its caption; asked again when opened again.

#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Shows: 运单管理's 查看分流信息 shows a waybill's distribution fee read-only
TEST(WaybillDistributionFeeWalk, AWaybillsDistributionFeeOpensReadOnlyFromItsRowMenu)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    // The centre's fee of the first sample waybill, as the service keeps it.
    walk.Service().ServePath("/api/queryRZDistribution", [](const CAPPParamItem& params) {
        if (params.GetChildValue("shipping_order_id") != "61001")
            return std::string(R"({"code":"0","items":[],"offset":"0","rows":"0","total":"0"})");
        return std::string(reinterpret_cast<const char*>(
            u8R"({"code":"0","items":[{"id":"95101","shipping_order_id":"61001","number":"HZ2612170001",)"
            u8R"("r_delivery_fee":"45","r_transit_fee":"12.5","r_unloading_fee":"8","r_total_fee":"65.5",)"
            u8R"("r_remark":"送货上楼"}],"offset":"0","rows":"1","total":"1"})"));
    });
    walk.Run([](Walkthrough& w) {
        HWND waybills = OpenWaybills(w);
        ASSERT_NE(waybills, nullptr);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            ExpectIdle(w, waybills);
            w.ClickAt(w.Rows(waybills)[RowOf(w, waybills, "HZ2612170001")].cells.front().Centre());
            w.MarkCalls();
            w.RightClick("HZ2612170001", waybills);
            w.ChooseMenuItem("查看分流信息");
            HWND info = w.ExpectWindow("分流费信息");
            ASSERT_NE(info, nullptr);
            const FakeCall query = w.ExpectCall("/api/queryRZDistribution");
            EXPECT_NE(query.json.find(R"("shipping_order_id":"61001")"), std::string::npos) << query.json;
            w.Expect("65.5", info);
            walk_picture::ExpectBesideCaption(w, info, "分流送货费:", "45");
            walk_picture::ExpectBesideCaption(w, info, "分流费:", "65.5");
            w.Expect("送货上楼", info);
            if (run == 0) {
                w.SavePng(info, "waybill_distribution_fee");
                ExpectReadablePicture(w, info, "waybill_distribution_fee");
                walk_picture::ExpectTextsInside(w, info);
                // Shown, not entered: typing into a fee changes nothing.
                w.Click("45", info);
                w.Type("9");
                w.Expect("45", info);
                EXPECT_FALSE(w.Find("459", info));
            }
            w.Key(VK_ESCAPE);
            w.ExpectGone("分流费信息");
        }
    });
}

} // namespace
