// 定位设备: a disabled device enabled again after its question; the stand-in receives it, the
// row reads 启用 instead of 停用 and the buttons follow the device's new state.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace demo_evidence_location_device_walk
{

// Shows: 定位设备 enables a disabled device after the question and the row follows
TEST(DemoEvidenceLocationDeviceWalk, ADisabledDeviceIsEnabledAfterTheQuestionAndTheRowFollows)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "定位设备");
        HWND grid = w.Grid("GPS860298");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.ExpectInRow(grid, RowOf(w, grid, "GPS860298"), "停用");
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "GPS860298");
        (void)w.ExpectEnabled("启用");
        w.MarkCalls();
        w.Click("启用");
        const HWND ask = w.Root(w.Expect("您确认要【启用】所选的1条记录吗？").window);
        w.Click("是", ask);
        const FakeCall enabled = w.ExpectCall("/api/enableLocationDevice");
        EXPECT_NE(enabled.json.find(R"("id":"9503")"), std::string::npos) << enabled.json;
        EXPECT_EQ(enabled.json.find(R"("id":"9501")"), std::string::npos) << enabled.json;
        ExpectIdle(w, grid);
        EXPECT_TRUE(w.WaitFor([&] { return !w.Rows(grid)[RowOf(w, grid, "GPS860298")].Has("停用"); }))
            << "the enabled device still reads 停用";
        w.ExpectInRow(grid, RowOf(w, grid, "GPS860298"), "启用");
        FleetClickRow(w, grid, "GPS860298");
        (void)w.ExpectEnabled("停用");
        (void)w.ExpectDisabled("启用");
        (void)w.ExpectDisabled("删除");
        w.SavePng(w.Root(grid), "location-device-enabled");
    });
}

} // namespace demo_evidence_location_device_walk
