// The main window's top bar, over the open waybill list: the 网点 and 当前仓库 drop-down lists
// open in windows of their own above the main window, stand for it towards the window system (so that a
// window manager keeps them above it), and stay open until an entry is clicked.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace demo_evidence_drop_downs_walk
{

// Opens the top bar's drop-down that shows `shown` by a click on its text; waits for `entry`
// in the list and checks where the list stands; returns the entry's spot.
Spot OpenTopBarList(Walkthrough& w, const std::string& shown, const std::string& entry)
{
    const Spot box = w.Expect(shown);
    const HWND main = w.Root(box.window);
    RECT area{};
    w.WaitUntil([&] { return GetWindowRect(box.window, &area) != FALSE; });
    w.ClickAt(POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2});
    Spot item;
    (void)w.WaitFor([&] {
        for (const Spot& s : w.Texts()) {
            if (s.text == entry && w.Root(s.window) != main)
                item = s;
        }
        return static_cast<bool>(item);
    });
    if (!item) {
        ADD_FAILURE() << "no list of " << platform::GbkToUtf8String(shown) << " shows "
                      << platform::GbkToUtf8String(entry);
        return item;
    }
    const HWND list = w.Root(item.window);
    // The list is the window under its entry, topmost first, and it stands for the main window.
    const POINT at = item.Centre();
    EXPECT_EQ(w.WaitUntil([&] { return platform::test::TopLevelAt(at) == list; }), true)
        << "the main window covers the list";
    const std::vector<HWND> order = platform::test::TopLevelsTopFirst();
    EXPECT_TRUE(!order.empty() && order.front() == list) << "the list is not the topmost window";
    EXPECT_EQ(platform::test::TransientOwnerOf(list), main);
    // Open it stays (a list that fell behind its owner would lose the focus and close).
    EXPECT_TRUE(w.WaitUntilDone());
    EXPECT_TRUE(w.Find(entry, list)) << "the list closed by itself";
    return w.Find(entry, list);
}

// Shows: the top bar's 网点 list opens above the main window and its entry switches the branch
TEST(DemoEvidenceDropDownsWalk, TheDepartmentListOpensAboveTheMainWindowAndItsEntrySwitches)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.Expect("网点: ");
        const Spot entry = OpenTopBarList(w, "杭州总部", "义乌分部");
        ASSERT_TRUE(entry);
        w.MarkCalls();
        w.ClickAt(entry.Centre());
        EXPECT_NE(w.ExpectCall("/api/switchDepartment").json.find(R"("department_id":"9")"),
                  std::string::npos);
        EXPECT_NE(w.ExpectWindow("义乌分部"), nullptr);
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "department-list-switched");
    });
}

// Shows: the top bar's 当前仓库 list opens above the main window and its entry is taken
TEST(DemoEvidenceDropDownsWalk, TheWarehouseListOpensAboveTheMainWindowAndItsEntryIsTaken)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.Expect("当前仓库:");
        const Spot entry = OpenTopBarList(w, "萧山一号仓", "义乌国际商贸仓");
        ASSERT_TRUE(entry);
        w.ClickAt(entry.Centre());
        w.ExpectGone("萧山一号仓");
        w.Expect("义乌国际商贸仓");
        w.SavePng(w.Root(grid), "warehouse-list-taken");
    });
}

} // namespace demo_evidence_drop_downs_walk
