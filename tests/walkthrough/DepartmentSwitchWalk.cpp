// A switch of 网点 in the main window's top bar: the open waybill list asks for the new
// department's waybills and shows it in its query bar, and the window's title names it.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

namespace
{

// Shows: switching 网点 reloads the open waybill list for that branch and the title names it
TEST(DepartmentSwitchWalk, TheOpenListAndTheTitleFollowTheSwitch)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        EXPECT_NE(w.Window("杭州总部"), nullptr);
        // The top bar's 网点 drop-down, right of its caption.
        w.Expect("网点: ");
        w.MarkCalls();
        // The pick-only drop-down that shows the department opens from a click on its text.
        HWND combo = w.Find("杭州总部").window;
        RECT box{};
        w.WaitUntil([&] { return GetWindowRect(combo, &box) != FALSE; });
        w.ClickAt(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
        w.Click("义乌分部");
        EXPECT_NE(w.ExpectCall("/api/switchDepartment").json.find(R"("department_id":"9")"),
                  std::string::npos);
        // The list asks again, for the new department.
        const FakeCall query = w.ExpectCall("/api/queryRZSOrder");
        EXPECT_NE(query.json.find(R"("department_id":"9")"), std::string::npos) << query.json;
        ExpectIdle(w, grid);
        // The query bar's 网点 shows it, on the line of its 查询 button.
        const Spot search = w.Expect("查询", w.Root(grid));
        bool shown = false;
        for (const Spot& s : w.Texts())
            shown = shown ||
                    (s.text == "义乌分部" && s.box.top < search.box.bottom && s.box.bottom > search.box.top);
        EXPECT_TRUE(shown);
        EXPECT_NE(w.ExpectWindow("义乌分部"), nullptr);
        w.SavePng(w.Root(grid), "department-switched");
    });
}

} // namespace
