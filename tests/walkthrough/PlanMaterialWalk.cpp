// A production plan's material lines from the 生产计划 tile: the waiting plan opened and put
// into 修改; a line selected, which asks for its component's stock in the plan's warehouse;
// another location chosen from the line's drop list, whose stock the line then shows; a
// production quantity whose usage that stock cannot cover refused, and one it covers kept.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"

#include "tests/support/FakeServicePss.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plan_material_walk
{

// The cell of the line under the column's header, as the user points at it.
POINT LineCell(Walkthrough& w, HWND editor, HWND grid, size_t row, const std::string& column)
{
    const Spot header = w.Expect(column, editor);
    const std::vector<GridRow> rows = w.Rows(grid);
    if (row >= rows.size() || rows[row].cells.empty()) {
        ADD_FAILURE() << "no line " << row;
        return POINT{0, 0};
    }
    return POINT{header.Centre().x, rows[row].cells.front().Centre().y};
}

// The entry of an open drop list outside the editor's own window.
Spot DropEntry(Walkthrough& w, HWND editor, const std::string& text)
{
    Spot found;
    (void)w.WaitUntil([&] {
        for (const Spot& spot : w.Texts())
            if (spot.text == text && spot.window != nullptr && w.Root(spot.window) != editor) {
                found = spot;
                return true;
            }
        return false;
    });
    return found;
}

// Shows: 生产计划 → 修改: a material line takes another location, checked against its stock
TEST(PlanMaterialWalk, ALineTakesAnotherLocationAndItsUsageIsCheckedAgainstThatStock)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        for (const char* right : kMesPlanRights)
            w.Service().GrantRight(right);
        w.LogIn("pssclerk");
        w.MarkCalls();
        OpenFarTile(w, "生产计划");
        (void)w.ExpectCall("/api/queryMESProductionPlan");
        HWND plans = w.Grid("SC20261229701");
        ASSERT_NE(plans, nullptr);
        ExpectIdle(w, plans);
        w.DoubleClickAt(w.Rows(plans)[RowOf(w, plans, "SC20261229701")].cells[2].Centre());
        const HWND editor = w.Root(w.Expect("生产数量:").window);
        HWND lines = w.Grid("B-02-07");
        ASSERT_NE(lines, nullptr);
        w.Click("修改", editor);

        // The line of 棉纱 32S: its component's stock where the plan is made, not held.
        const size_t row = RowOf(w, lines, "SP-1003");
        w.MarkCalls();
        w.ClickAt(LineCell(w, editor, lines, row, "物料名称"));
        const FakeCall asked = w.ExpectCall("/api/queryWMSLocationStock");
        for (const char* sent : {R"("number":"SP-1003")", R"("warehouse_id":"21")", R"("is_hold":"0")"})
            EXPECT_TRUE(MasterSends(asked, sent)) << sent << " in " << asked.json;
        w.ExpectInRow(lines, row, "12");

        // 库位: A-01-02 from the drop list, which holds 5. The component's locations may still be on
        // their way: the list is dropped once they came, so that it lists them.
        w.DoubleClickAt(LineCell(w, editor, lines, row, "库位"));
        ASSERT_TRUE(w.WaitUntilDone()) << "the locations never came";
        w.Key(VK_DOWN);
        const Spot entry = DropEntry(w, editor, "A-01-02");
        ASSERT_TRUE(entry) << "no drop list entry";
        w.SavePng(editor, "plan-material-locations");
        w.ClickAt(entry.Centre());
        w.ExpectInRow(lines, row, "A-01-02");
        // The line now shows the stock of its new location.
        const LONG stockX = LineCell(w, editor, lines, row, "库存").x;
        EXPECT_TRUE(w.WaitFor([&] {
            const DrawnRows now = w.Rows(lines);
            for (const Spot& cell : now[row].cells)
                if (cell.text == "5" && cell.box.left <= stockX && stockX <= cell.box.right)
                    return true;
            return false;
        })) << "the stock of A-01-02";

        // 0.25 a unit: 49 needs 12.25 of the 5 there.
        // The typing is taken as the user clicks away from the cell.
        w.DoubleClickAt(LineCell(w, editor, lines, row, "生产量"));
        w.Type("49");
        w.ClickAt(LineCell(w, editor, lines, row, "物料名称"));
        w.Expect("您输入的生产数量大于目前的库存库存数量！");
        w.Key(VK_RETURN);
        w.ExpectGone("您输入的生产数量大于目前的库存库存数量！");
        // 20 needs exactly the 5 there.
        w.DoubleClickAt(LineCell(w, editor, lines, row, "生产量"));
        w.Type("20");
        w.ClickAt(LineCell(w, editor, lines, row, "物料名称"));
        w.ExpectInRow(lines, row, "20");
        w.SavePng(editor, "plan-material-lines");
        EXPECT_FALSE(w.Find("您输入的生产数量大于目前的库存库存数量！"));
    });
}

} // namespace plan_material_walk
