#pragma once
// Steps the transfer list and batch transfer walkthroughs share: 中转记录 opened on its six sample
// orders and an order's row chosen.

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
