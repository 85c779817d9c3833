// 运单管理's commands over waybills: locking, marking, fleet assignment, the consignor, the
// state and the warehouse post the chosen waybills to the stand-in, and the rows and menus
// then show what the stand-in answered.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// The enabled state of each item of the open menu, by its text; the menu is closed after.
std::map<std::string, bool> MenuStates(Walkthrough& w)
{
    std::map<std::string, bool> states;
    for (const auto& item : w.MenuItems())
        states[item.text] = item.enabled;
    w.Key(VK_ESCAPE);
    return states;
}

TEST(WaybillCommandsWalk, LockFromTheBatchMenuPostsTheTickedWaybillAndTheMenuThenOffersUnlock)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.SavePng(w.Root(grid), "waybills-1600");
        const size_t row = RowOf(w, grid, "HZ2612170001");
        w.TickRow(grid, row);
        w.ExpectTicked(grid, row);
        w.Click("批量操作");
        std::map<std::string, bool> menu = MenuStates(w);
        EXPECT_TRUE(menu["锁单"]);
        EXPECT_FALSE(menu["取消锁单"]);
        w.MarkCalls();
        w.Click("批量操作");
        w.ChooseMenuItem("锁单");
        const FakeCall call = w.ExpectCall("/api/lockRZSOrder");
        EXPECT_EQ(call.json, R"({"items":[{"id":"61001","department_id":"12"}]})");
        // The stand-in's answer is now the row's: the ticked waybill can only be unlocked.
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "waybills-locked");
        w.Click("批量操作");
        menu = MenuStates(w);
        EXPECT_FALSE(menu["锁单"]);
        EXPECT_TRUE(menu["取消锁单"]);
    });
}

} // namespace
