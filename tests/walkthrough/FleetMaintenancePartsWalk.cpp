// A maintenance order's parts line as a workshop clerk enters it: 修改, 添加材料, a part chosen
// from the catalogue fills its code, origin and price, the quantity gives the parts fee, and the
// order's save carries the new line beside the one it had.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_maintenance_parts_walk
{

// Shows: 维修记录 → 添加材料 takes a catalogue part with its price and saves it with the order
TEST(FleetMaintenancePartsWalk, APartChosenFromTheCatalogueIsPricedAndSavedWithTheOrder)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "维修记录");
        w.Expect("WX2612180001");
        HWND grid = w.Grid("WX2612180001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const std::vector<GridRow> rows = w.Rows(grid);
        w.DoubleClickAt(rows[RowOf(w, grid, "WX2612180001")].cells[2].Centre());
        HWND editor = w.ExpectWindow("维修单");
        w.Expect("机油滤清器", editor);

        w.Click("修改", editor);
        w.Click("添加材料", editor);
        HWND part = w.Root(w.Expect("维修材料信息").window);
        w.ChooseFromDropDown(part, "名称:", "双钱 12R22.5");
        w.Expect("LT-1200", part);
        w.Expect("1580", part);
        w.TypeInto("数量:", "2");
        w.Expect("3160", part);
        w.SavePng(part, "fleet-maintenance-part");
        w.Click("确定", part);
        w.ExpectGone("维修材料信息");
        w.Expect("LT-1200", editor);

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/VehicleMaintenanceOrder/update");
        EXPECT_NE(saved.json.find("VEHICLE_MAINTENANCE_ORDER_PARTS"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("number":"LT-1200")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("parts_fee":"3160")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("number":"LX-1012")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
    });
}

} // namespace fleet_maintenance_parts_walk
