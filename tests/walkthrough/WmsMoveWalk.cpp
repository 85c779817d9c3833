// 移库 from the stock page's location view: the current stock row shown read-only, a target
// location typed into the grid with its type-ahead, a quantity, and the one move saved.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace wms_move_walk
{

bool MoveSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Clicks the first line's cell under the heading, twice apart so that its editor opens, and types.
void MoveTypeIntoCell(Walkthrough& w, HWND grid, const std::string& heading, const std::string& text)
{
    const Spot head = w.Expect(heading, grid);
    const GridRow row = w.Rows(grid).front();
    const POINT cell{(head.box.left + head.box.right) / 2, row.top + 8};
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
}

// Shows: 库位库存's 移库 moves a stock row to a typed location
TEST(WmsMoveWalk, AStockRowIsMovedToATypedLocation)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);
        w.Click("库位库存");
        // Stock row 8101, in since the first of December: six packs of 棉纱 32S on A-01-01.
        HWND located = w.Grid("2026-12-01 10:00:00");
        ASSERT_NE(located, nullptr);
        ExpectIdle(w, located);
        w.ClickAt(w.Rows(located)[RowOf(w, located, "2026-12-01 10:00:00")].cells.back().Centre());
        w.MarkCalls();
        w.Click("移库");
        const HWND move = w.ExpectWindow("移库");
        w.Expect("SP-1003", move);
        w.Expect("A-01-01", move);
        w.Expect("移入信息:", move);
        HWND targets = w.Grid("移入库位");
        ASSERT_NE(targets, nullptr);
        w.ExpectInRow(targets, 0, "合格");

        // The location, typed: the type-ahead asks for the typed code in the row's warehouse.
        MoveTypeIntoCell(w, targets, "移入库位", "A-01-02");
        const FakeCall lookup = w.ExpectCall("/api/searchWMSLocation");
        EXPECT_TRUE(MoveSends(lookup, "\"warehouse_id\":\"301\"")) << lookup.json;
        w.Key(VK_RETURN);
        MoveTypeIntoCell(w, targets, "移入数量", "2");
        w.Key(VK_RETURN);
        w.ExpectInRow(targets, 0, "A-01-02");
        w.SavePng(move, "wms-move");
        walk_picture::ExpectBesideCaption(w, move, "商品编码:", "SP-1003");
        walk_picture::ExpectBesideCaption(w, move, "移出库位:", "A-01-01");
        walk_picture::ExpectButtonClear(w, move, "保存");
        walk_picture::ExpectButtonClear(w, move, "退出");
        walk_picture::ExpectTextsInside(w, move);

        w.MarkCalls();
        w.Click("保存", move);
        const FakeCall saved = w.ExpectCall("/api/moveWarehouse");
        for (const char* field :
             {"\"wms_goods_stock_id\":\"8101\"", "\"warehouse_id\":\"301\"", "\"quantity\":\"2\"",
              "\"to_warehouse_location_code\":\"A-01-02\"", "\"number\":\"SP-1003\"", "\"iseq\":\"1\""})
            EXPECT_TRUE(MoveSends(saved, field)) << field << "\n" << saved.json;
        EXPECT_TRUE(MoveSends(saved, "\"quality\":\"合格\"")) << saved.json;
        // One dialog sends one move: 保存 stays off.
        w.Expect("保存信息成功!");
        w.ExpectDisabled("保存", move);
        w.Click("退出", move);
        w.ExpectGone("移入信息:");
    });
}

} // namespace wms_move_walk
