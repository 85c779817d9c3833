// 移库管理 as warehouse staff use it: the picked tasks completed after the question, a finished
// one closed, and on 移库上架 the lines put away taken back and an empty line deleted; each
// request reaches the stand-in and the lists show what it kept.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWmsTasks.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_moving_walk
{

bool MovingSends(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(fragment) != std::string::npos;
}

// Shows: 移库管理 completes and closes moving tasks and takes putaway lines back or deletes them
TEST(WmsMovingTaskWalk, PickedTasksAreCompletedAndPutawayLinesTakenBackOrDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "移库管理");
        (void)w.ExpectCall("/api/queryWMSMovingTask");
        HWND tasks = w.Grid("YK2612180001");
        ASSERT_NE(tasks, nullptr);
        w.ExpectRows(tasks, 5);
        ExpectIdle(w, tasks);

        // Both picked tasks ticked with the waiting one; 完成 takes only the picked.
        for (const char* number : {"YK2612180001", "YK2612180002", "YK2612180003"})
            w.TickRow(tasks, RowOf(w, tasks, number));
        EXPECT_TRUE(w.Enabled(w.Expect("完成")));
        EXPECT_FALSE(w.Enabled(w.Expect("取消关闭")));
        w.MarkCalls();
        w.Click("完成");
        w.Click("是", w.Root(w.Expect("您确认要对所选中的移库任务做完成操作吗？").window));
        const FakeCall done = w.ExpectCall("/api/doneWMSMovingTask");
        EXPECT_TRUE(MovingSends(done, R"("id":"8302")")) << done.json;
        EXPECT_TRUE(MovingSends(done, R"("id":"8303")")) << done.json;
        EXPECT_FALSE(MovingSends(done, R"("id":"8301")")) << done.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return WmsTaskRow(w.Service().RecordStore(), "8303")["moving_status"] == "DN"; }));
        w.SavePng(w.Root(tasks), "moving-tasks");

        // The finished task of yesterday closed from its row.
        ExpectIdle(w, tasks);
        for (const char* number : {"YK2612180001", "YK2612180002", "YK2612180003"})
            w.TickRow(tasks, RowOf(w, tasks, number));
        w.ClickAt(w.Rows(tasks)[RowOf(w, tasks, "YK2612170001")].cells.back().Centre());
        w.MarkCalls();
        w.Click("关闭");
        w.Click("是", w.Root(w.Expect("您确认要对所选中的移库任务做关闭操作吗？").window));
        const FakeCall closed = w.ExpectCall("/api/closeWMSMovingTask");
        EXPECT_TRUE(MovingSends(closed, R"("id":"8304")")) << closed.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return WmsTaskRow(w.Service().RecordStore(), "8304")["moving_status"] == "CS"; }));
        w.ExpectInRow(tasks, RowOf(w, tasks, "YK2612170001"), "已关闭");

        // 移库上架: two lines put away and one empty ticked; 取消上架 counts the two.
        ExpectIdle(w, tasks);
        w.Click("移库上架");
        HWND lines = w.Grid("C-01-02");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 5);
        ExpectIdle(w, lines);
        for (const char* to : {"C-01-01", "C-01-02", "C-02-01"})
            w.TickRow(lines, RowOf(w, lines, to));
        w.MarkCalls();
        w.Click("取消上架");
        w.Click("是", w.Root(w.Expect("您确认要对所选中的2条移库上架明细做取消上架操作吗？").window));
        const FakeCall back = w.ExpectCall("/api/unputawayWMSMovingTaskDetail");
        EXPECT_TRUE(MovingSends(back, R"("id":"8401")")) << back.json;
        EXPECT_TRUE(MovingSends(back, R"("id":"8403")")) << back.json;
        EXPECT_FALSE(MovingSends(back, "department_id")) << back.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return WmsTaskRow(w.Service().RecordStore(), "8401")["putaway_qty"] == "0"; }));

        // The empty line deleted: it leaves the list.
        ExpectIdle(w, lines);
        for (const char* to : {"C-01-01", "C-01-02", "C-02-01"})
            w.TickRow(lines, RowOf(w, lines, to));
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "C-02-02")].cells.back().Centre());
        w.MarkCalls();
        w.Click("删除");
        w.Click("是", w.Root(w.Expect("您确认要对所选中的1条移库上架明细做删除操作吗？").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteWMSMovingTaskDetail");
        EXPECT_TRUE(MovingSends(deleted, R"("id":"8404")")) << deleted.json;
        w.ExpectGone("C-02-02", w.Root(lines));
        w.ExpectRows(lines, 4);
        w.SavePng(w.Root(lines), "moving-putaway-lines");
    });
}

} // namespace wms_moving_walk
