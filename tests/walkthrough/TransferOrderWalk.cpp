// 外包 in 运单管理: the transfer order editor opens for the chosen waybill with its goods and
// consignee copied in, a bound carrier picked from the carriers used before brings its phones,
// settlement and stations, the freight follows the price, and 保存 posts the order the stand-in
// then keeps; the editor shows the order by its new number.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Waits until the box right of the caption reads the text.
void TransferExpectBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    std::string shown;
    if (w.WaitFor([&] {
            shown = EditBoxBeside(w, top, caption).text;
            return shown == text;
        }))
        return;
    ADD_FAILURE() << platform::GbkToUtf8String(caption) << " reads " << platform::GbkToUtf8String(shown);
}

bool Sent(const FakeCall& call, const char* field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 运单管理 → 外包 opens 新建外包单; a bound carrier fills its phones and 保存 enters the order
TEST(TransferOrderWalk, OutsourcingAWaybillSavesTheTransferOrderWithItsCarrierAndFreight)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612170001")].cells.front().Centre());
        w.MarkCalls();
        w.Click("外包");
        HWND editor = w.ExpectForm("新建外包单");
        const FakeCall stock = w.ExpectCall("/api/queryRZSOrderInventory");
        EXPECT_TRUE(Sent(stock, R"("id":"61001")")) << stock.json;
        // The waybill's goods and consignee are the transfer's.
        w.Expect("服装", editor);
        w.Expect("宁波市物流园1号", editor);
        w.Expect("【外包单】", editor);
        w.SavePng(editor, "transfer-new");

        w.MarkCalls();
        w.ChooseFromDropDown(editor, "承运单位", "浙江安吉物流有限公司");
        // A bound carrier brings its phones and offers its company's stations.
        w.Expect("0572-5123366", editor);
        const FakeCall stations = w.ExpectCall("/api/queryDepartmentInfo");
        EXPECT_TRUE(Sent(stations, R"("company_id":"2001")")) << stations.json;
        w.ChooseFromDropDown(editor, "发货网点", "安吉物流杭州站");
        w.ChooseFromDropDown(editor, "目的网点", "安吉物流宁波站");
        w.Expect("0574-87651234", editor);
        // The freight makes the total, which the monthly settlement takes whole.
        w.TypeIntoBox(EditBoxBeside(w, editor, "运　　费"), "75");
        w.Key(VK_TAB);
        TransferExpectBeside(w, editor, "费用合计", "75");
        TransferExpectBeside(w, editor, "月　　结", "75");
        w.SavePng(editor, "transfer-filled");

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall save = w.ExpectCall("/api/insertRZTransferOrder");
        for (const char* field :
             {R"("carrier_name":"浙江安吉物流有限公司")", R"("carrier_company_id":"2001")",
              R"("shipping_order_id":"61001")", R"("out_type":"outsource")", R"("transport_type":"transfer")",
              R"("dispatch_station_name":"安吉物流杭州站")", R"("dest_station_name":"安吉物流宁波站")",
              R"("settlement_type":"monthly")", R"("consignee_name":"宁波江东百货有限公司")"})
            EXPECT_TRUE(Sent(save, field)) << field << "\n" << save.json;
        EXPECT_TRUE(Sent(save, R"("freight":75)") || Sent(save, R"("freight":"75)")) << save.json;
        // The waybill section is not part of the order.
        EXPECT_FALSE(Sent(save, "RZ_SHIPPING_ORDER")) << save.json;
        w.ExpectWindow("外包单信息【ZZ2612190001】");
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZTransferOrder").size(), 1u);
        w.SavePng(editor, "transfer-saved");
    });
}

} // namespace
