// The branch's waybill services: 发地仓库 with the waybills waiting and 客户自提, 到车记录 with its
// arrival and collect-freight buttons by state, 货损记录 by state and 差异记录 with 差异信息.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace departure_walk
{

// The menu tab, scrolled to the tile, then the tile; waits for the page's list.
HWND OpenPage(Walkthrough& w, const std::string& tile, const std::string& column, size_t rows)
{
    w.LogIn("dispatcher");
    OpenFarTile(w, tile);
    HWND grid = w.Grid(column);
    EXPECT_NE(grid, nullptr) << platform::GbkToUtf8String(tile);
    if (grid != nullptr)
        w.ExpectRows(grid, rows);
    return grid;
}

// Clicks a row's first cell: it becomes the current row.
void ChooseRow(Walkthrough& w, HWND grid, size_t row)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    if (row < rows.size())
        w.ClickAt(rows[row].cells.front().Centre());
}

bool ButtonEnabled(Walkthrough& w, const std::string& caption)
{
    const Spot button = w.Expect(caption);
    return button && w.Enabled(button);
}

// Shows: 发地仓库 lists the waiting waybills; 客户自提 opens 新建客户自提 with the waybill and its goods
TEST(DepartureWalk, DepartureWarehouseListsTheWaitingWaybillsAndRecordsACustomerPickup)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPage(w, "发地仓库", "托运单号", 8);
        w.SavePng(w.Root(grid), "departure-warehouse");
        const size_t row = RowOf(w, grid, "HZ2612150021");
        ChooseRow(w, grid, row);
        w.MarkCalls();
        w.Click("客户自提");
        const Spot caption = w.Expect("新建客户自提");
        HWND pickup = w.Root(caption.window);
        // The waybill's receiver, goods and amounts to collect, and the signing part of the pickup.
        for (const char* shown : {"HZ2612150021", "上海华联商贸有限公司", "电冰箱", "签收人:", "保存"})
            w.Expect(shown, pickup);
        w.SavePng(pickup, "customer-pickup");
    });
}

// Shows: 到车记录 enables its buttons by state, and 取消到货 posts the truck
TEST(DepartureWalk, ArrivalRecordsShowTheirButtonsByStateAndPostToTheStandIn)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPage(w, "到车记录", "车次单号", 6);
        w.SavePng(w.Root(grid), "arrival-records");
        // An arrived truck may have its arrival undone; a truck on the way may not.
        ChooseRow(w, grid, RowOf(w, grid, "T261216011"));
        EXPECT_FALSE(ButtonEnabled(w, "取消到货"));
        EXPECT_TRUE(ButtonEnabled(w, "到货确认"));
        ChooseRow(w, grid, RowOf(w, grid, "T261216013"));
        EXPECT_TRUE(ButtonEnabled(w, "取消到货"));
        EXPECT_TRUE(ButtonEnabled(w, "到付结清"));
        EXPECT_FALSE(ButtonEnabled(w, "取消到付结清"));
        w.TickRow(grid, RowOf(w, grid, "T261216013"));
        w.MarkCalls();
        w.Click("取消到货");
        HWND question = w.Root(w.Expect("您确认要对选择的1票做【取消到货】操作吗？").window);
        w.Click("是", question);
        const FakeCall undo = w.ExpectCall("/api/unarrivedInboundRZTransportOrder");
        EXPECT_NE(undo.json.find("items"), std::string::npos) << undo.json;
        w.ExpectInRow(grid, RowOf(w, grid, "T261216013"), "运输中");
    });
}

// Shows: 货损记录's 审核 posts the record, by its state
TEST(DepartureWalk, DamageRecordsVerifyByState)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPage(w, "货损记录", "托运单号", 8);
        w.SavePng(w.Root(grid), "damage-records");
        ChooseRow(w, grid, RowOf(w, grid, "HZ2612170031"));
        EXPECT_TRUE(ButtonEnabled(w, "审核"));
        EXPECT_FALSE(ButtonEnabled(w, "取消审核"));
        w.MarkCalls();
        w.Click("审核");
        HWND question = w.Root(w.Expect("您确认要对1条货损记录进行【审核】操作吗？").window);
        w.Click("是", question);
        const FakeCall verify = w.ExpectCall("/api/verifyRZDamaged");
        EXPECT_NE(verify.json.find("items"), std::string::npos) << verify.json;
    });
}

// Shows: 差异记录 opens a difference in 差异信息
TEST(DepartureWalk, DifferenceRecordsOpenEachInItsInfoWindow)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPage(w, "差异记录", "运单单号", 5);
        w.SavePng(w.Root(grid), "difference-records");
        const std::vector<GridRow> rows = w.Rows(grid);
        w.DoubleClickAt(rows[RowOf(w, grid, "HZ2612150027")].cells.front().Centre());
        const Spot caption = w.Expect("差异信息");
        HWND info = w.Root(caption.window);
        for (const char* shown : {"HZ2612150027", "电风扇FS-40", "PO-HR-0087", "外箱压损", "RK261217001"})
            w.Expect(shown, info);
        w.SavePng(info, "difference-info");
    });
}

} // namespace departure_walk
