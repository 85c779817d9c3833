// 回单管理 lists the sample receipts with their verbs; nothing is ticked until the user ticks.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace receipts_walk
{

HWND OpenReceiptList(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("回单管理");
    HWND grid = w.Grid("托运单号");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 8);
    return grid;
}

// Shows: 回单管理 lists the sample receipts with their verbs, a receipt without a state as 待签收
TEST(ReceiptsWalk, TheReceiptListShowsTheSampleReceiptsWithTheirVerbs)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenReceiptList(w);
        for (const char* verb : {"签收", "取消签收", "回单收回", "取消收回", "回单返厂", "取消返厂", "审核",
                                 "取消审核", "回单来源", "回单上传", "打印"})
            w.Expect(verb);
        const std::vector<std::string> header = w.Header(grid);
        for (const char* column :
             {"托运单号", "回单状态", "电子回单", "回单要求", "签收数", "收回数", "返厂数"})
            EXPECT_NE(std::find(header.begin(), header.end(), column), header.end())
                << platform::GbkToUtf8String(column);
        // A receipt the service keeps without a state (HZ2612170002) waits to be signed and says so.
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170002"), "待签收");
        // Nothing is ticked until the user ticks it.
        for (size_t row = 0; row < 8; ++row)
            EXPECT_FALSE(w.RowTicked(grid, row)) << "row " << row;
        w.SavePng(w.Root(grid), "receipts");
    });
}

} // namespace receipts_walk
