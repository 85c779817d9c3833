// 装货点管理 from the fleet group: the loading points listed with their unloading points; a new
// loading point needs its name and is then saved and listed; an unloading point added to the
// current row's loading point; one deleted at once; Enter opens the row's loading point.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace fleet_loading_points_walk
{

// Shows: 装货点管理 enters loading and unloading points, opens one by Enter and deletes an unloading point
TEST(FleetLoadingPointsWalk, LoadingAndUnloadingPointsAreEnteredOpenedAndDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "装货点管理");
        w.Expect("上海嘉定配送中心");
        HWND grid = w.Grid("上海嘉定配送中心");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "合肥经开区仓"), "北仑港区集装箱堆场");
        EXPECT_FALSE(w.Find("删除装货点", w.Root(grid)));
        w.SavePng(w.Root(grid), "fleet-loading-points");

        // A new loading point: refused without its name, then saved and listed.
        ExpectIdle(w, grid);
        w.Click("新建装货点", w.Root(grid));
        HWND editor = w.ExpectWindow("新建装货点");
        w.TypeInto("电话:", "0571-86001122");
        w.MarkCalls();
        w.Click("保存", editor);
        w.Expect("【名称:】的内容不能为空，请输入正确内容后再保存!");
        w.Key(VK_RETURN);
        EXPECT_TRUE(w.Service().CallsTo("/api/insertFleetLoadingPoint").empty());
        w.TypeInto("名称:", "余杭仁和仓储中心");
        w.TypeInto("地址:", "杭州市余杭区仁和街道东塘路8号");
        w.SavePng(editor, "fleet-loading-point-editor");
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertFleetLoadingPoint");
        EXPECT_NE(saved.json.find(FleetUtf8(u8"余杭仁和仓储中心")), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find("0571-86001122"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("地址:");

        // An unloading point of the current row's loading point.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "柯桥纺织物流园");
        w.Click("新建卸货点", w.Root(grid));
        editor = w.ExpectWindow("新建卸货点");
        w.TypeInto("名称:", "南京江宁配送站");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall unloading = w.ExpectCall("/api/insertFleetUnloadingPoint");
        EXPECT_NE(unloading.json.find(R"("loading_point_id":"85003")"), std::string::npos) << unloading.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("地址:");

        // 删除卸货点 deletes the current row's unloading point at once.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "苏州工业园区仓");
        w.MarkCalls();
        w.Click("删除卸货点", w.Root(grid));
        const FakeCall removed = w.ExpectCall("/api/deleteFleetUnloadingPoint");
        EXPECT_NE(removed.json.find(R"("id":"86002")"), std::string::npos) << removed.json;

        // Enter opens the row's loading point, read-only until 修改.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "合肥经开区仓");
        w.MarkCalls();
        w.Key(VK_RETURN);
        editor = w.ExpectWindow("装货点信息");
        const FakeCall read = w.ExpectCall("/api/queryFleetLoadingPoint");
        EXPECT_NE(read.json.find("85002"), std::string::npos) << read.json;
        w.Expect("北仑港区集装箱堆场", editor);
        w.Click("退出", editor);
        w.ExpectGone("地址:");
    });
}

} // namespace fleet_loading_points_walk
