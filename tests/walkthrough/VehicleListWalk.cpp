// 车辆管理 from the fleet group: the stand-in's vehicles with their positioning; the positioning
// commands follow the current row; a new vehicle entered, saved and given a driver; positioning
// set up for a vehicle without it; a GPS vehicle's positioning page; its device unbound.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vehicle_list_walk
{

// Shows: 车辆管理 enters a vehicle with its driver and sets up its positioning
TEST(VehicleListWalk, VehiclesAreEnteredGivenDriversAndPositioned)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "车辆管理");
        w.Expect("浙A3K821");
        HWND grid = w.Grid("浙A3K821");
        ASSERT_NE(grid, nullptr);
        // The register holds every vehicle of the branch: those at work and those waiting for
        // dispatch.
        w.ExpectRows(grid, 13);
        w.ExpectInRow(grid, RowOf(w, grid, "浙D2B617"), "王志强");
        w.ExpectInRow(grid, RowOf(w, grid, "浙A5C318"), "钱卫东");
        const FakeCall listed = w.ExpectCall("/api/queryVehicle");
        EXPECT_NE(listed.json.find(R"("rz_query_type":"driver|location")"), std::string::npos) << listed.json;
        w.SavePng(w.Root(grid), "vehicle-list");
        // The picture: every text inside the page and nothing over the positioning buttons.
        walk_picture::ExpectTextsInside(w, w.Root(grid));
        for (const char* button : {"设置定位", "停用定位", "绑定设备", "解绑设备"})
            walk_picture::ExpectButtonClear(w, w.Root(grid), button);

        // A vehicle without positioning may have it set up, nothing else.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "浙D2B617");
        EXPECT_TRUE(w.Enabled(w.Expect("设置定位")));
        EXPECT_FALSE(w.Enabled(w.Expect("停用定位")));
        EXPECT_FALSE(w.Enabled(w.Expect("绑定设备")));
        // An LBS vehicle without a device may be given one.
        FleetClickRow(w, grid, "浙A7M305");
        EXPECT_FALSE(w.Enabled(w.Expect("设置定位")));
        EXPECT_TRUE(w.Enabled(w.Expect("停用定位")));
        EXPECT_TRUE(w.Enabled(w.Expect("绑定设备")));
        EXPECT_FALSE(w.Enabled(w.Expect("解绑设备")));

        // A new vehicle: its plate saved in capitals, then its driver under the new id.
        w.Click("新建");
        HWND editor = w.Root(w.Expect("车辆资质").window);
        w.Expect("司机信息", editor);
        // The list's query row shows 车牌号码: as well: the plate goes into the editor's box.
        w.TypeInto("车牌号码:", "浙a8x235", editor);
        w.TypeInto("线路:", "杭州-宁波", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertVehicle");
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("vehicle_number":"浙A8X235")")), std::string::npos)
            << inserted.json;
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("line":"杭州-宁波")")), std::string::npos)
            << inserted.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.SavePng(editor, "vehicle-editor");

        FleetOpenTab(w, editor, "基础信息", "司机信息");
        w.TypeInto("司机姓名:", "赵海涛", editor);
        w.TypeInto("司机电话:", "13757130418", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall driver = w.ExpectCall("/api/updateVehicleDriver");
        EXPECT_NE(driver.json.find(R"("vehicle_id":"8201")"), std::string::npos) << driver.json;
        EXPECT_NE(driver.json.find(FleetUtf8(u8R"("driver_name":"赵海涛")")), std::string::npos)
            << driver.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("车辆信息");
        w.Expect("浙A8X235");

        // Positioning set up for the vehicle without it: the account's charge type comes along.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "浙D2B617");
        w.Click("设置定位");
        HWND setup = w.ExpectWindow("设置车辆定位");
        w.ChooseFromDropDown(setup, "业务类型:", "北斗GPS定位");
        w.Expect("month", setup);
        w.TypeInto("告警温度低:", "-5", setup);
        w.MarkCalls();
        w.Click("保存", setup);
        const FakeCall set = w.ExpectCall("/api/setVehicleLocation");
        EXPECT_NE(set.json.find(R"("service_account_id":"32")"), std::string::npos) << set.json;
        EXPECT_NE(set.json.find(R"("temp_alert_low":-5)"), std::string::npos) << set.json;
        EXPECT_NE(set.json.find(R"("id":"8103")"), std::string::npos) << set.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.SavePng(setup, "vehicle-positioning-setup");
        w.Click("退出", setup);
        w.ExpectGone("设置车辆定位");

        // The GPS vehicle's positioning page, opened from its row.
        ExpectIdle(w, grid);
        const std::vector<GridRow> rows = w.Rows(grid);
        w.DoubleClickAt(rows[RowOf(w, grid, "浙A3K821")].cells[2].Centre());
        editor = w.Root(w.Expect("车辆资质").window);
        FleetOpenTab(w, editor, "基础信息", "定位信息");
        w.Expect("GPS860311", editor);
        w.Expect("北斗GPS定位", editor);
        // Positioning is on: 修改 refreshes the switches, and only 关闭 is offered.
        w.Click("修改", editor);
        w.Expect("关闭", editor);
        w.ExpectGone("打开", editor);
        w.SavePng(editor, "vehicle-positioning-page");
        w.Click("退出", editor);
        w.ExpectGone("车辆信息");

        // Its device unbound: the service reads the vehicle from the child named "id".
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "浙A3K821");
        EXPECT_TRUE(w.Enabled(w.Expect("解绑设备")));
        w.MarkCalls();
        w.Click("解绑设备");
        const FakeCall unbound = w.ExpectCall("/api/unbindLocationDevice");
        EXPECT_NE(unbound.json.find(R"("items":{"id":{"id":"8101","department_id":"12"}})"),
                  std::string::npos)
            << unbound.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        ExpectIdle(w, grid);
        EXPECT_FALSE(w.Enabled(w.Expect("解绑设备")));
        EXPECT_TRUE(w.Enabled(w.Expect("绑定设备")));
    });
}

// Fault: the vehicle's positioning record, come after the choice and the typing, emptied 业务类型
// and 告警温度低, and the setup was saved without the account.
// Shows: 设置定位: an account chosen and a threshold typed before the vehicle's record came are saved as entered
TEST(VehicleListWalk, APositioningEnteredBeforeTheVehiclesRecordCameIsSavedAsEntered)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "车辆管理");
        HWND grid = w.Grid("浙D2B617");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "浙D2B617");
        w.Service().HoldAnswers("/api/queryVehicleLocation");
        w.MarkCalls();
        w.Click("设置定位");
        HWND setup = w.ExpectWindow("设置车辆定位");
        (void)w.ExpectCall("/api/queryVehicleLocation");
        w.ChooseFromDropDown(setup, "业务类型:", "北斗GPS定位");
        w.Expect("month", setup);
        w.TypeInto("告警温度低:", "-5", setup);
        w.Service().ReleaseAnswers();
        ASSERT_TRUE(w.WaitUntilDone());
        w.Expect("北斗GPS定位", setup);
        w.Expect("month", setup);
        w.Expect("-5", setup);
        w.MarkCalls();
        w.Click("保存", setup);
        const FakeCall set = w.ExpectCall("/api/setVehicleLocation");
        for (const char* field : {R"("id":"8103")", R"("service_account_id":"32")",
                                  R"("service_charge_type":"month")", R"("temp_alert_low":-5)"})
            EXPECT_NE(set.json.find(field), std::string::npos) << field << "\n" << set.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", setup);
        w.ExpectGone("设置车辆定位");
    });
}

} // namespace vehicle_list_walk
