// 请假管理 from its tile: the staff's requests in display words; a waiting request voided after
// its question, after which 作废 stands disabled; a request that is not waiting leaves 作废
// disabled; only the waiting requests found through 状态; no button for the commands that have
// nothing behind them.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace leave_requests_walk
{

// Shows: 请假管理 shows leave in words, filters it and voids a waiting request after the question
TEST(LeaveRequestsWalk, AWaitingRequestIsVoidedAndTheWaitingOnesFound)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        w.MarkCalls();
        OpenMasterTile(w, "请假管理");
        (void)w.ExpectCall("/api/queryLeave");
        w.Expect("陈建华");
        HWND grid = w.Grid("陈建华");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        HWND page = w.Root(grid);
        w.Expect("待审批", grid);
        w.Expect("年假", grid);
        w.Expect("已驳回", grid);
        w.Expect("申请日期从:", page);
        w.Expect("请假人:", page);
        for (const char* none : {"批准", "驳回", "新建", "删除"})
            EXPECT_FALSE(w.Find(none, page)) << none;
        w.SavePng(page, "leave-list");

        // 李娜's request is approved already: nothing to void.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "李娜");
        w.ExpectDisabled("作废", page);

        // 王强's request still waits.
        FleetClickRow(w, grid, "王强");
        w.ExpectEnabled("作废", page);
        w.MarkCalls();
        w.Click("作废", page);
        w.Click("是", w.Root(w.Expect("您确认要作废该条记录吗？").window));
        const FakeCall voided = w.ExpectCall("/api/invalid/Leave");
        EXPECT_NE(voided.json.find(R"("id":"8103")"), std::string::npos) << voided.json;
        EXPECT_EQ(voided.json.find("8101"), std::string::npos) << voided.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Expect("已作废", grid);
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "王强");
        w.ExpectDisabled("作废", page);
        w.SavePng(page, "leave-voided");

        // The waiting requests only.
        w.ChooseFromDropDown(page, "状态:", "待审批");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall asked = w.ExpectCall("/api/queryLeave");
        EXPECT_NE(asked.json.find(R"("leave_state":"waiting")"), std::string::npos) << asked.json;
        w.ExpectGone("李娜", grid);
        w.Expect("陈建华", grid);
        EXPECT_FALSE(w.Find("王强", grid));
    });
}

} // namespace leave_requests_walk
