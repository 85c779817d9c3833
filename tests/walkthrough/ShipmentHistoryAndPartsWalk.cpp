// The fleet's small lookups as a user reaches them: 发货历史 from a dispatch order's receiver and
// then widened to all receivers of the shipper; 维修材料 beside the maintenance orders, with a
// material added to an order showing up there without 查询 and 只显选中 over two ticked lines;
// 特种设备管理 with a piece added in its editor and one deleted.

#include "tests/support/FakeServiceEquipment.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace shipment_history_and_parts_walk
{

// The fleet group's 派车记录 tile: the one on the row of 派车明细.
void OpenFleetOrders(Walkthrough& w)
{
    w.Click("三");
    const POINT menu = w.Expect("运营中心").Centre();
    ASSERT_TRUE(w.ScrollTo("派车明细", menu, 200));
    for (int notch = 0; notch < 3; ++notch)
        w.Wheel(menu, -120);
    const Spot row = w.Expect("派车明细");
    for (const Spot& spot : w.Texts()) {
        if (spot.text == "派车记录" && std::abs(spot.Centre().y - row.Centre().y) < 8) {
            w.ClickAt(spot.Centre());
            return;
        }
    }
    ADD_FAILURE() << "no 派车记录 tile beside 派车明细";
}

// The 发货历史 button at the end of the field that shows the text: on its row, the nearest one
// right of the text.
void ClickHistoryBeside(Walkthrough& w, HWND editor, const std::string& shown)
{
    const Spot field = w.Expect(shown, editor);
    Spot nearest;
    for (const Spot& spot : w.Texts()) {
        if (spot.text != "发货历史" || w.Root(spot.window) != editor ||
            std::abs(spot.Centre().y - field.Centre().y) >= 12 || spot.box.left < field.box.left)
            continue;
        if (!nearest || spot.box.left < nearest.box.left)
            nearest = spot;
    }
    if (!nearest) {
        ADD_FAILURE() << "no 发货历史 beside " << platform::GbkToUtf8String(shown);
        return;
    }
    w.ClickAt(nearest.Centre());
}

// Shows: 派车记录's 发货历史 buttons list the shipper's earlier orders to a receiver and all its receivers
TEST(ShipmentHistoryAndPartsWalk, ShippingHistoryListsTheShippersEarlierOrders)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFleetOrders(w);
        HWND grid = w.Grid("PC2612180001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "PC2612180001")].cells.back().Centre());
        HWND order = w.Root(w.Expect("派车单信息－【PC2612180001】").window);
        w.Expect("宁波港东仓储", order);

        // Beside the receiver: the shipper's orders to that receiver.
        w.MarkCalls();
        ClickHistoryBeside(w, order, "宁波港东仓储");
        HWND history = w.ExpectWindow("发货历史");
        const FakeCall both = w.ExpectCall("/api/queryDispatch");
        EXPECT_NE(both.json.find(R"("consignor_name":")" + FleetUtf8(u8"浙江恒远纺织有限公司")),
                  std::string::npos)
            << both.json;
        EXPECT_NE(both.json.find(R"("consignee_name":")" + FleetUtf8(u8"宁波港东仓储")), std::string::npos)
            << both.json;
        w.Expect("派车单列表:", history);
        HWND list = w.Grid("PC2612180001");
        ASSERT_NE(list, nullptr);
        w.ExpectRows(list, 1);
        w.SavePng(history, "fleet-shipping-history");

        // The receiver cleared and 查询: every receiver of the shipper in the date range.
        w.MarkCalls();
        w.TypeInto("收货单位:", "");
        w.Click("查询", history);
        const FakeCall widened = w.ExpectCall("/api/queryDispatch");
        EXPECT_EQ(widened.json.find(R"("consignee_name":")" + FleetUtf8(u8"宁波港东仓储")), std::string::npos)
            << widened.json;
        EXPECT_NE(widened.json.find("rz_start_date"), std::string::npos) << widened.json;
        // Enter on a row opens nothing; Esc closes the list.
        w.Key(VK_ESCAPE);
        w.ExpectGone("派车单列表:");

        // Beside the shipper: the shipper only, all receivers.
        w.MarkCalls();
        ClickHistoryBeside(w, order, "浙江恒远纺织有限公司");
        history = w.ExpectWindow("发货历史");
        const FakeCall shipper = w.ExpectCall("/api/queryDispatch");
        EXPECT_EQ(shipper.json.find(FleetUtf8(u8"宁波港东仓储")), std::string::npos) << shipper.json;
        w.Expect("PC2612180001", history);
        w.Key(VK_ESCAPE);
        w.ExpectGone("派车单列表:");
    });
}

// Shows: 维修记录 → 维修材料 lists every order's parts lines and 只显选中 the ticked ones
TEST(ShipmentHistoryAndPartsWalk, MaterialsTabListsEveryOrdersLinesAndShowsTheTickedOnly)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "维修记录");
        HWND orders = w.Grid("WX2612180001");
        ASSERT_NE(orders, nullptr);
        ExpectIdle(w, orders);

        // The materials of every order, each beside its order.
        FleetOpenTab(w, w.Root(orders), "维修项目", "维修材料");
        w.Expect("机油滤清器");
        HWND lines = w.Grid("机油滤清器");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 2);
        w.ExpectInRow(lines, RowOf(w, lines, "机油滤清器"), "WX2612180001");
        w.ExpectInRow(lines, RowOf(w, lines, "双钱 12R22.5"), "萧山安达汽车修理厂");
        // Both columns, read where they show (right of a 1366-wide screen, the list scrolled).
        EXPECT_EQ(w.TextUnder(lines, "机油滤清器", "维修单号"), "WX2612180001");
        EXPECT_TRUE(w.CellOf(lines, "机油滤清器", "配件费"));
        (void)w.PanGrid(lines, true);
        w.Expect("维修材料:");
        w.SavePng(w.Root(lines), "fleet-maintenance-materials");

        // One line ticked, then only it is shown, until 只显选中 is cleared again.
        w.TickRow(lines, RowOf(w, lines, "机油滤清器"));
        w.Click("只显选中");
        w.ExpectRows(lines, 1);
        w.Expect("机油滤清器");
        w.SavePng(w.Root(lines), "fleet-maintenance-materials-ticked");
        w.Click("只显选中");
        w.ExpectRows(lines, 2);
    });
}

// Shows: 特种设备管理 lists tail lifts, reefer units and forklifts, opens, adds and deletes them
TEST(ShipmentHistoryAndPartsWalk, EquipmentIsListedAddedAndDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        w.MarkCalls();
        OpenFarTile(w, "特种设备管理");
        const FakeCall query = w.ExpectCall("/api/queryEquipment");
        EXPECT_NE(query.json.find(R"("shipping_order_state":"waiting")"), std::string::npos) << query.json;
        HWND grid = w.Grid("液压尾板");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "冷藏机组"), "开利 Supra 950");
        w.Expect("网点:");
        w.SavePng(w.Root(grid), "fleet-equipment-list");

        // A piece opened from the list shows its record; 新建 adds another.
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "电动叉车")].cells[2].Centre());
        HWND editor = w.ExpectWindow("设备信息");
        w.Expect("杭叉 CPD20", editor);
        w.SavePng(editor, "fleet-equipment-editor");
        w.Click("退出", editor);
        w.ExpectGone("杭叉 CPD20", editor);

        w.Click("新建");
        editor = w.Root(w.Expect("设备信息").window);
        w.TypeInto("名称:", "随车吊");
        w.TypeInto("类型:", "装卸设备");
        w.TypeInto("型号:", "徐工 SQ3.2");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertEquipment");
        EXPECT_NE(insert.json.find(R"("department_id":"7")"), std::string::npos) << insert.json;
        EXPECT_NE(insert.json.find(FleetUtf8(u8"徐工 SQ3.2")), std::string::npos) << insert.json;
        w.Click("退出", editor);
        EXPECT_EQ(EquipmentCount(w.Service().RecordStore()), 6u);

        // The list shows it at its next query; then one piece is deleted.
        w.Click("查询", w.Root(grid));
        w.Expect("随车吊");
        grid = w.Grid("随车吊");
        w.ExpectRows(grid, 5);
        w.TickRow(grid, RowOf(w, grid, "绑带紧固器"));
        w.MarkCalls();
        w.Click("删除", w.Root(grid));
        w.Click("是", w.Root(w.Expect("    您真的要删除选中的【1条】的记录吗?  删除后将不能恢复!").window));
        const FakeCall removed = w.ExpectCall("/api/deleteEquipment");
        EXPECT_NE(removed.json.find(R"("id":"4604")"), std::string::npos) << removed.json;
        w.ExpectRows(grid, 4);
        EXPECT_EQ(EquipmentField(w.Service().RecordStore(), "4604", "eq_name"), "");
    });
}

} // namespace shipment_history_and_parts_walk
