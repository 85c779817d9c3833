#pragma once
// Steps the transfer list and batch transfer walkthroughs share: 中转记录 opened on its six sample
// orders, an order's row chosen, and an entry picked from the drop-down right of a caption.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

// 中转记录 with its six sample orders: the one tile of all transfers stands where the outsourced
// and own transfers have none. Checks that the query names no kind of transfer.
inline HWND OpenAllTransfers(Walkthrough& w)
{
    w.Service().WithholdRight("rz_transfer_order_out");
    w.Service().WithholdRight("rz_transfer_order_self");
    w.LogIn("dispatcher");
    w.MarkCalls();
    w.OpenTile("中转记录");
    const FakeCall query = w.ExpectCall("/api/queryRZTransferOrder");
    EXPECT_EQ(query.json.find(R"("out_type")"), std::string::npos) << query.json;
    HWND grid = w.Grid("ZZ2612170001");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr) {
        w.ExpectRows(grid, 6);
        ExpectIdle(w, grid);
    }
    return grid;
}

inline void ClickOrder(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.front().Centre());
    ExpectIdle(w, grid);
}

// Opens the drop-down right of the caption by a click on its box and picks the entry that starts
// with the text from the list it drops (the arrow key opens a box the click
// only put the caret in).
inline void ChooseBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& entry)
{
    const Spot label = w.Expect(caption, top);
    w.ClickAt(POINT{label.box.right + 30, label.Centre().y});
    Spot found;
    const auto offered = [&] {
        for (const Spot& spot : w.Texts())
            if (spot.window != nullptr && w.Root(spot.window) != top && spot.text.rfind(entry, 0) == 0) {
                found = spot;
                return true;
            }
        return false;
    };
    EXPECT_TRUE(w.WaitUntilDone());
    if (!offered()) {
        w.Key(VK_DOWN);
        (void)w.WaitFor(offered);
    }
    if (!found) {
        w.SavePng(top, "drop-down-without-entry");
        ADD_FAILURE() << "no entry " << platform::GbkToUtf8String(entry) << " under "
                      << platform::GbkToUtf8String(caption);
        return;
    }
    w.ClickAt(found.Centre());
}
