// 维修记录 from the fleet group: the stand-in's repair orders listed; an order opened in the
// maintenance editor, modified with a new repair item whose labour fee the editor works out,
// and saved with both lists; the repair items of all orders on their own sheet.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_maintenance_walk
{

// Shows: 维修记录 lists orders and repair items; 修改 adds an item and 保存 sends both lists
TEST(FleetMaintenanceWalk, OrdersAreListedOpenedExtendedAndSaved)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "维修记录");
        w.Expect("WX2612180001");
        HWND grid = w.Grid("WX2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "WX2612160002"), "浙A7M305");
        w.Expect("维修材料");
        w.Expect("维修项目");
        w.SavePng(w.Root(grid), "fleet-maintenance-orders");

        // Enter on an order: the editor shows it, its item and its material.
        ExpectIdle(w, grid);
        const std::vector<GridRow> rows = w.Rows(grid);
        w.DoubleClickAt(rows[RowOf(w, grid, "WX2612180001")].cells[2].Centre());
        HWND editor = w.ExpectWindow("维修单");
        w.Expect("更换机油机滤", editor);
        w.Expect("机油滤清器", editor);
        w.SavePng(editor, "fleet-maintenance-editor");

        // 修改, then a repair item entered in its own editor: its labour fee is worked out there,
        // and the order's labour fee and total follow the new row.
        w.Click("修改", editor);
        w.Click("添加项目", editor);
        HWND item = w.Root(w.Expect("维修项目信息").window);
        w.TypeInto("编码:", "GZ-009");
        w.TypeInto("工时:", "2");
        w.TypeInto("工时费率:", "35.5");
        w.Expect("71", item);
        w.SavePng(item, "fleet-maintenance-item");
        w.Click("确定", item);
        w.ExpectGone("维修项目信息");
        w.Expect("GZ-009", editor);
        w.Expect("191", editor);
        w.Expect("391", editor);

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/VehicleMaintenanceOrder/update");
        EXPECT_NE(saved.json.find(R"("id":"81001")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("man_fee":"191")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find("VEHICLE_MAINTENANCE_ORDER_ITEM"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("number":"GZ-009")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("iseq":"2")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("number":"LX-1012")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);

        w.Click("退出", editor);
        w.ExpectGone("杭州总部【维修单】");

        // The repair items of every order on their own sheet, the new one among them.
        ExpectIdle(w, grid);
        const Spot ordersTab = w.Expect("维修材料");
        for (const Spot& spot : w.Texts()) {
            if (spot.text == "维修项目" && spot.box.top == ordersTab.box.top) {
                w.ClickAt(spot.Centre());
                break;
            }
        }
        w.Expect("更换空气滤芯");
        HWND lines = w.Grid("更换空气滤芯");
        ASSERT_NE(lines, nullptr);
        ExpectIdle(w, lines);
        w.Click("查询", w.Root(lines));
        w.Expect("GZ-009");
        lines = w.Grid("GZ-009");
        ASSERT_NE(lines, nullptr);
        w.ExpectInRow(lines, RowOf(w, lines, "GZ-009"), "WX2612180001");
        w.ExpectInRow(lines, RowOf(w, lines, "刹车片更换"), "浙A7M305");
        w.SavePng(w.Root(lines), "fleet-maintenance-items");
    });
}

} // namespace fleet_maintenance_walk
