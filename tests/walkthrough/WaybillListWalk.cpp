// 运单管理: the waybill list answers clicks and keys, and its commands post to the stand-in
// and update the rows.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

namespace
{

// Opens the waybill list and waits for the sample waybills.
HWND OpenWaybills(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("运单管理");
    HWND grid = w.Grid("托运单号");
    EXPECT_NE(grid, nullptr);
    w.ExpectRows(grid, 12);
    return grid;
}

size_t RowOf(Walkthrough& w, HWND grid, const std::string& number)
{
    std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Has(number))
            return i;
    }
    ADD_FAILURE() << "no row shows " << number;
    return 0;
}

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

TEST(WaybillListWalk, AcceptFromTheRowMenuPostsTheWaybillAndTheRowShowsItsNewState)
{
    Walkthrough walk;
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
