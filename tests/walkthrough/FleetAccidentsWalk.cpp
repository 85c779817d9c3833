// 事故管理 from the fleet group: the company's accidents listed; a new one entered in the
// accident editor (refused first for a plate the register does not hold) and listed at once; a stored one
// opened with Enter; a waiting one verified, a verified one completed and a completed one taken back, each by
// its tick.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace fleet_accidents_walk
{

// Leaves the row of the text ticked or not, whatever it was.
void SetTick(Walkthrough& w, HWND grid, const std::string& text, bool ticked)
{
    const size_t row = RowOf(w, grid, text);
    if (w.RowTicked(grid, row) != ticked)
        w.TickRow(grid, row);
    w.ExpectTicked(grid, row, ticked);
}

// Shows: 事故管理 refuses an unknown plate, enters an accident, opens one by Enter, verifies, completes and takes back ticked ones
TEST(FleetAccidentsWalk, AccidentsAreEnteredOpenedVerifiedCompletedAndTakenBack)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "事故管理");
        w.Expect("G60沪昆高速杭州段K152");
        HWND grid = w.Grid("G60沪昆高速杭州段K152");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "宁波北仑港区四期堆场"), "浙A7M305");
        w.SavePng(w.Root(grid), "fleet-accidents");

        // A new accident: typed, saved, and at once in the list by the editor's notice.
        ExpectIdle(w, grid);
        w.Click("新建", w.Root(grid));
        HWND editor = w.ExpectWindow("事故信息");
        w.TypeInto("事故地点:", "杭州湾跨海大桥南岸");
        w.TypeInto("定损金额:", "3600");
        // The plate is typed: one the register does not hold is refused in the service's words,
        // and the editor keeps what was typed.
        w.TypeInto("车牌:", "浙A5C902");
        w.MarkCalls();
        w.Click("保存", editor);
        (void)w.ExpectCall("/api/insertAccident");
        w.Expect("【车辆不存在(浙A5C902)】");
        w.Key(VK_RETURN);
        w.ExpectGone("【车辆不存在(浙A5C902)】");
        w.TypeInto("车牌:", "浙A5C318");
        w.SavePng(editor, "fleet-accident-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertAccident");
        EXPECT_NE(saved.json.find(FleetUtf8(u8"杭州湾跨海大桥南岸")), std::string::npos) << saved.json;
        const bool assessed = saved.json.find(R"("assess_value":3600)") != std::string::npos ||
                              saved.json.find(R"("assess_value":"3600")") != std::string::npos;
        EXPECT_TRUE(assessed) << saved.json;
        EXPECT_EQ(saved.json.find(R"("department_id":"")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("事故地点:");
        w.Expect("杭州湾跨海大桥南岸", grid);

        // Enter on a stored accident opens it with its record.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "合肥绕城高速蜀山出口");
        w.MarkCalls();
        w.Key(VK_RETURN);
        editor = w.ExpectWindow("事故信息");
        const FakeCall read = w.ExpectCall("/api/queryAccident");
        EXPECT_NE(read.json.find("83003"), std::string::npos) << read.json;
        w.Expect("合肥绕城高速蜀山出口", editor);
        w.Click("退出", editor);
        w.ExpectGone("事故地点:");

        // The waiting accident verified by its tick.
        ExpectIdle(w, grid);
        SetTick(w, grid, "G60沪昆高速杭州段K152", true);
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        // The list's own 审核 asks nothing: the request goes at once, and no question follows it.
        const FakeCall verify = w.ExpectCall("/api/verifyAccident");
        EXPECT_NE(verify.json.find(R"("83001")"), std::string::npos) << verify.json;
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_FALSE(w.Find("您确认要【审核】所选的1条记录吗？"));
        ExpectIdle(w, grid);
        SetTick(w, grid, "G60沪昆高速杭州段K152", false);

        // The verified, open accident completed by its tick.
        ExpectIdle(w, grid);
        SetTick(w, grid, "宁波北仑港区四期堆场", true);
        w.MarkCalls();
        w.Click("完成", w.Root(grid));
        const FakeCall done = w.ExpectCall("/api/doneAccident");
        EXPECT_NE(done.json.find(R"("83002")"), std::string::npos) << done.json;
        EXPECT_EQ(done.json.find(R"("83001")"), std::string::npos) << done.json;
        ExpectIdle(w, grid);
        SetTick(w, grid, "宁波北仑港区四期堆场", false);

        // The completed accident taken back.
        ExpectIdle(w, grid);
        SetTick(w, grid, "合肥绕城高速蜀山出口", true);
        w.MarkCalls();
        w.Click("取消完成", w.Root(grid));
        const FakeCall undone = w.ExpectCall("/api/undoneAccident");
        EXPECT_NE(undone.json.find(R"("83003")"), std::string::npos) << undone.json;
        EXPECT_EQ(undone.json.find(R"("83002")"), std::string::npos) << undone.json;
    });
}

} // namespace fleet_accidents_walk
