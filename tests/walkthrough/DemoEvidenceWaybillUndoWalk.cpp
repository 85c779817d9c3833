// 运单管理's undoing commands: 取消锁单 of the ticked locked waybill and 取消标记 of the clicked
// marked one post them to the stand-in, and the menus then offer locking and marking again.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace demo_evidence_waybill_undo_walk
{

// The enabled state of each item of the open menu, by its text; the menu is closed after.
std::map<std::string, bool> OpenMenuStates(Walkthrough& w)
{
    std::map<std::string, bool> states;
    for (const auto& item : w.MenuItems())
        states[item.text] = item.enabled;
    w.Key(VK_ESCAPE);
    return states;
}

// Shows: 运单管理: 取消锁单 posts the ticked locked waybill and the menu then offers 锁单
TEST(DemoEvidenceWaybillUndoWalk, UnlockFromTheBatchMenuPostsTheTickedLockedWaybillAndTheMenuThenOffersLock)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        // HZ2612170002 comes locked in the sample list.
        const size_t row = RowOf(w, grid, "HZ2612170002");
        w.TickRow(grid, row);
        w.ExpectTicked(grid, row);
        w.Click("批量操作");
        std::map<std::string, bool> menu = OpenMenuStates(w);
        EXPECT_FALSE(menu["锁单"]);
        EXPECT_TRUE(menu["取消锁单"]);
        w.MarkCalls();
        w.Click("批量操作");
        w.ChooseMenuItem("取消锁单");
        const FakeCall call = w.ExpectCall("/api/unlockRZSOrder");
        EXPECT_EQ(call.json, R"({"items":[{"id":"61002","department_id":"12"}]})");
        EXPECT_TRUE(w.Service().CallsTo("/api/lockRZSOrder").empty());
        ExpectIdle(w, grid);
        w.Click("批量操作");
        menu = OpenMenuStates(w);
        EXPECT_TRUE(menu["锁单"]);
        EXPECT_FALSE(menu["取消锁单"]);
    });
}

// Shows: 运单管理: 取消标记 asks, posts the marked waybill, and the menu then offers 设置标记
TEST(DemoEvidenceWaybillUndoWalk, UnmarkFromTheRowMenuAsksThenPostsTheMarkedWaybillAndTheMenuThenOffersMark)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        // HZ2612170010 comes marked in the sample list.
        const size_t row = RowOf(w, grid, "HZ2612170010");
        const POINT at = w.Rows(grid)[row].cells.front().Centre();
        w.ClickAt(at);
        w.ClickAt(at, platform::test::MouseButton::Right);
        std::map<std::string, bool> menu = OpenMenuStates(w);
        EXPECT_FALSE(menu["设置标记"]);
        EXPECT_TRUE(menu["取消标记"]);
        w.MarkCalls();
        w.ClickAt(at, platform::test::MouseButton::Right);
        w.ChooseMenuItem("取消标记");
        const Spot question = w.Expect("    取消标记,单号为【HZ2612170010】,选择【是】取消标记，【否】退出!");
        w.Click("是", w.Root(question.window));
        const FakeCall call = w.ExpectCall("/api/unmarkRZSOrder");
        EXPECT_EQ(call.json, R"({"items":[{"id":"61010"}]})");
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "waybills-unmarked");
        w.ClickAt(at, platform::test::MouseButton::Right);
        menu = OpenMenuStates(w);
        EXPECT_TRUE(menu["设置标记"]);
        EXPECT_FALSE(menu["取消标记"]);
    });
}

} // namespace demo_evidence_waybill_undo_walk
