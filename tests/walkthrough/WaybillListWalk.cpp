// 运单管理: the waybill list answers clicks and keys, and its commands post to the stand-in
// and update the rows.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

namespace
{

// Shows: 运单管理 lists the twelve sample waybills; row and header tick boxes answer clicks
TEST(WaybillListWalk, TickBoxesAndTheHeaderTickAnswerClicks)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        EXPECT_FALSE(w.RowTicked(grid, 1));
        // The header's tick box ticks every row, and a second click clears them.
        w.TickAll(grid);
        w.ExpectTicked(grid, 0);
        w.ExpectTicked(grid, 11);
        w.TickAll(grid);
        w.ExpectTicked(grid, 0, false);
        w.TickRow(grid, 1);
        w.SavePng(w.Root(grid), "waybills-ticked");
        w.ExpectTicked(grid, 1);
        EXPECT_FALSE(w.RowTicked(grid, 2));
    });
}

// Shows: 运单管理's row menu 受理 posts the waybill and the row shows 待发运
TEST(WaybillListWalk, AcceptFromTheRowMenuPostsTheWaybillAndTheRowShowsItsNewState)
{
    // The list is longer than the small screen: on the wider one 状态 stays in view beside the
    // scroll bar.
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        const size_t row = RowOf(w, grid, "HZ2612170004");
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("受理");
        const FakeCall call = w.ExpectCall("/api/acceptRZSOrder");
        // Only the clicked waybill goes, by the stand-in's id of HZ2612170004.
        EXPECT_EQ(call.json, R"({"items":[{"id":"61004","department_id":"12"}]})");
        w.ExpectInRow(grid, row, "待发运");
    });
}

} // namespace
