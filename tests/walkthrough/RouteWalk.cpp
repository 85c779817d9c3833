// 配送区域 and 线路管理 from their tiles: every route's regions, a row opening the regions of its
// route; the stand-in's routes; a route entered and saved; an active route stopped, then
// deleted; a receiving warehouse added to a route's regions, which the region list then shows.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace route_walk
{

void DismissRouteSaved(Walkthrough& w)
{
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
}

// The tool button of that caption, not the tab: the one lowest on the screen.
void ClickLowest(Walkthrough& w, const std::string& caption)
{
    Spot button;
    for (const Spot& spot : w.Texts())
        if (spot.text == caption && (!button || spot.box.top > button.box.top))
            button = spot;
    ASSERT_TRUE(button);
    w.ClickAt(button.Centre());
}

// Shows: 线路管理 and 配送区域 make, stop and delete routes and add their regions
TEST(RouteWalk, RoutesAreEnteredStoppedDeletedAndGetRegions)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        // Every route's regions; a row opens its route's regions.
        w.MarkCalls();
        OpenMasterTile(w, "配送区域");
        const FakeCall listed = w.ExpectCall("/api/queryDestRegion");
        EXPECT_NE(listed.json.find(R"("rz_query_type":"line")"), std::string::npos) << listed.json;
        HWND all = w.Grid("北仑保税仓");
        ASSERT_NE(all, nullptr);
        w.ExpectRows(all, 5);
        w.SavePng(w.Root(all), "region-list");
        ExpectIdle(w, all);
        FleetClickRow(w, all, "北仑保税仓");
        ClickLowest(w, "配送区域");
        HWND routeRegions = w.Root(w.Expect("配送区域信息").window);
        w.Expect("杭甬干线", routeRegions);
        w.Click("×", routeRegions);

        w.MarkCalls();
        OpenMasterTile(w, "线路管理");
        (void)w.ExpectCall("/api/queryRZLine");
        HWND grid = w.Grid("XL001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.Expect("线路记录:");
        w.SavePng(w.Root(grid), "route-list");

        ExpectIdle(w, grid);
        w.Click("新建");
        HWND editor = w.Root(w.Expect("线路信息").window);
        w.TypeInto("编号:", "XL004");
        w.TypeInto("名称:", "萧山空港线");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertRZLine");
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("name":"萧山空港线")")), std::string::npos)
            << inserted.json;
        DismissRouteSaved(w);
        w.SavePng(editor, "route-editor");
        w.Click("退出", editor);
        w.ExpectGone("线路信息");
        w.Expect("萧山空港线");

        // An active route is stopped, then deleted.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "XL001");
        EXPECT_FALSE(w.Enabled(w.Expect("删除")));
        w.MarkCalls();
        w.Click("停用");
        w.Click("是", w.Root(w.Expect("您确认要【停用】所选的1条记录吗？").window));
        const FakeCall stopped = w.ExpectCall("/api/deactiveRZLine");
        EXPECT_NE(stopped.json.find(R"("id":"8101")"), std::string::npos) << stopped.json;
        DismissRouteSaved(w);
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "XL001");
        EXPECT_TRUE(w.Enabled(w.Expect("删除")));
        w.MarkCalls();
        w.Click("删除");
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteRZLine");
        EXPECT_NE(deleted.json.find(R"("id":"8101")"), std::string::npos) << deleted.json;
        w.ExpectGone("杭州城西配送线");

        // A receiving warehouse for the second route.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "XL002");
        w.MarkCalls();
        ClickLowest(w, "配送区域");
        HWND regions = w.Root(w.Expect("配送区域信息").window);
        (void)w.ExpectCall("/api/queryDestRegion");
        w.Expect("北仑保税仓", regions);
        w.Click("添加", regions);
        HWND region = w.Root(w.Expect("收货仓库:").window);
        w.ChooseFromDropDown(region, "类型:", "收货仓库");
        w.TypeInto("收货仓库:", "宁波栎社仓");
        w.MarkCalls();
        w.Click("保存", region);
        const FakeCall added = w.ExpectCall("/api/insertDestRegion");
        EXPECT_NE(added.json.find(R"("line_id":"8102")"), std::string::npos) << added.json;
        EXPECT_NE(added.json.find(R"("type":"W")"), std::string::npos) << added.json;
        DismissRouteSaved(w);
        w.SavePng(region, "route-region-editor");
        w.Click("退出", region);
        w.Expect("宁波栎社仓", regions);
        w.SavePng(regions, "route-regions");
        w.Click("×", regions);
    });
}

} // namespace route_walk
