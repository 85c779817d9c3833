// 进出库单核销: the warehouse orders with their numbers and fees, the layout's columns offered by
// 调整界面; 核销 writes the current order's whole fee off at once and books it once, and checked
// orders are closed with a remark.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWriteOffLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace write_off_list_wms_order_walk
{

// Shows: 进出库单核销 lists orders under 单号, offers its columns to 调整界面, writes a fee off, closes orders
TEST(WriteOffListWmsOrderWalk, AnOrdersFeeIsWrittenOffAtOnceAndCheckedOrdersClosed)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "进出库单核销");
        // The orders show under their numbers, in the layout's 单号 column.
        HWND grid = w.Grid("RK2612100081");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        const std::vector<std::string> header = w.Header(grid);
        EXPECT_NE(std::find(header.begin(), header.end(), "单号"), header.end());
        w.ExpectInRow(grid, RowOf(w, grid, "杭州恒达纺织有限公司"), "RK2612100081");
        for (const char* shown : {"制单时间从", "结清:", "运输单列表:", "送货费合计", "宁波港丰五金", "860"})
            w.Expect(shown, w.Root(grid));
        ExpectIdle(w, grid);
        // Nothing views an order from this page.
        EXPECT_FALSE(w.Enabled(w.Expect("查看", w.Root(grid))));
        w.SavePng(w.Root(grid), "write-off-wms-order-list");

        // 调整界面 offers the layout's columns, the shown ones chosen.
        w.Click("调整界面", w.Root(grid));
        w.ChooseMenuItem("调整界面");
        const HWND chooser = w.Root(w.Expect("已选列表:").window);
        w.Expect("备选列表:", chooser);
        const HWND chosen = w.Grid("customer_name", chooser);
        ASSERT_NE(chosen, nullptr);
        w.Expect("note_number", chosen);
        w.SavePng(chooser, "write-off-wms-order-layout");
        w.Click("取消", chooser);
        w.ExpectGone("已选列表:");
        ExpectIdle(w, grid);

        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "杭州恒达纺织有限公司")].cells.back().Centre());
        w.Click("核销", w.Root(grid));
        HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("RK2612100081", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.SavePng(dialog, "write-off-wms-order-fee");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/v1/wms/order/verification");
        EXPECT_NE(booked.json.find(R"("bill_id":"70801")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("fee_type":"total_fee")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("amount":"860")"), std::string::npos) << booked.json;
        w.ExpectGone("核销金额:");
        EXPECT_EQ(w.Service().WriteOffBookings().at("70801|total_fee"), 1);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "70801", "v_total_fee"), "860");

        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "义乌小商品贸易中心"));
        w.MarkCalls();
        w.Click("结清", w.Root(grid));
        // Found by its question: the list's own 结清备注 column may show before the prompt does.
        HWND prompt = w.Root(w.Expect("您确认要【结清】选中的1单吗？").window);
        w.Expect("结清备注", prompt);
        w.TypeIntoBox(w.EditBoxes(prompt).front(), "出库费已收");
        w.Click("确定", prompt);
        const FakeCall closed = w.ExpectCall("/api/v1/wms/order/close");
        EXPECT_NE(closed.json.find(R"("id":"70802")"), std::string::npos) << closed.json;
        ExpectIdle(w, grid);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "70802", "is_closed"), "1");
        w.SavePng(w.Root(grid), "write-off-wms-order-closed");
    });
}

} // namespace write_off_list_wms_order_walk
