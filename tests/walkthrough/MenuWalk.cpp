// The start: logging in as the sample account and the menu tab of tiles it may use.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

namespace
{

// Shows: the menu tab (三) shows demo a tile for each page it may use, reached with the wheel
TEST(MenuWalk, SampleAccountSeesATileForEveryPageTheDemoShows)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        const FakeCall login = w.ExpectCall("/api/login");
        EXPECT_EQ(login.userName, "demo");
        w.Click("三");
        // The tiles run below the window's foot: the wheel brings them up.
        const Spot menuSpot = w.Expect("运营中心");
        const POINT menu = menuSpot.Centre();
        // The counter clerk's: waybills, receipts, tracking, statements, insurance, customers.
        for (const char* tile : {"运单管理", "回单管理", "跟踪记录", "轨迹记录", "异常记录", "运单汇总",
                                 "客户对账", "保单管理", "客户管理", "个人信息"})
            w.ScrollTo(tile, menu, 80);
        w.SavePng(w.Root(menuSpot.window), "menu");
    });
}

} // namespace
