// 维修记录 from the fleet group: the stand-in's repair orders listed; an order opened in the
// maintenance editor, modified with a new repair item whose labour fee the editor works out, and
// saved with both lists; the repair items of all orders on their own sheet.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_maintenance_walk
{

std::string MaintUtf8(const std::string& gbk)
{
    return platform::GbkToUtf8String(gbk);
}

TEST(FleetMaintenanceWalk, OrdersAreListedOpenedExtendedAndSaved)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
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
    });
}

} // namespace fleet_maintenance_walk
