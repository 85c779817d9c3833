// 盘点管理 as a warehouse manager uses it: the waiting tasks ticked and started after the
// question, a new task entered in its form and saved, a finished one closed, and on 盘点明细
// the counted details of the finished count adjusted, and once it is closed offered for no
// adjustment; each request reaches the stand-in, and the lists show what it kept.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWmsTasks.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_count_walk
{

bool CountSends(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(fragment) != std::string::npos;
}

// Requests carry UTF-8; the walk's own literals are GBK.
std::string CountUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Shows: 盘点管理 plans, starts and closes counts and adjusts the counted details
TEST(WmsCountWalk, TasksArePlannedStartedClosedAndTheirCountsAdjusted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "盘点管理");
        (void)w.ExpectCall("/api/queryWMSCountTask");
        HWND tasks = w.Grid("PD2612150001");
        ASSERT_NE(tasks, nullptr);
        w.ExpectRows(tasks, 6);
        ExpectIdle(w, tasks);

        // The two waiting tasks ticked and started.
        w.TickRow(tasks, RowOf(w, tasks, "PD2612150001"));
        w.TickRow(tasks, RowOf(w, tasks, "PD2612150002"));
        EXPECT_TRUE(w.Enabled(w.Expect("开始盘点")));
        EXPECT_FALSE(w.Enabled(w.Expect("盘点完成")));
        w.MarkCalls();
        w.Click("开始盘点");
        w.Click("是", w.Root(w.Expect("您确认要开始执行所选中的盘点任务吗？").window));
        const FakeCall started = w.ExpectCall("/api/startWMSCountTask");
        for (const char* sent : {R"("id":"8101")", R"("id":"8102")", R"("department_id":"7")"})
            EXPECT_TRUE(CountSends(started, sent)) << sent << " in " << started.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return WmsTaskRow(w.Service().RecordStore(), "8102")["task_status"] == "CI"; }));
        w.ExpectInRow(tasks, RowOf(w, tasks, "PD2612150002"), "盘点中");
        w.SavePng(w.Root(tasks), "count-tasks");

        // A new task: the form opens from 新建, its name typed, saved.
        ExpectIdle(w, tasks);
        w.TickRow(tasks, RowOf(w, tasks, "PD2612150001"));
        w.TickRow(tasks, RowOf(w, tasks, "PD2612150002"));
        w.Click("新建");
        HWND form = w.ExpectWindow("盘点任务信息");
        w.TypeInto("任务名称:", "C区周盘点");
        w.MarkCalls();
        // A double click on 保存 before the reply posts the task once.
        const size_t insertsBefore = w.Service().CallsTo("/api/insertWMSCountTask").size();
        w.DoubleClick("保存", form);
        const FakeCall inserted = w.ExpectCall("/api/insertWMSCountTask");
        EXPECT_TRUE(CountSends(inserted, CountUtf8(u8R"("task_name":"C区周盘点")"))) << inserted.json;
        // The session's warehouse, by name and id.
        EXPECT_TRUE(CountSends(inserted, R"("warehouse_id":"301")")) << inserted.json;
        EXPECT_TRUE(CountSends(inserted, R"("op_time":")")) << inserted.json;
        // The form shows the number the service gave.
        w.Expect("PD2612190001", form);
        EXPECT_EQ(w.Service().CallsTo("/api/insertWMSCountTask").size(), insertsBefore + 1);
        EXPECT_FALSE(w.Enabled(w.Expect("保存", form)));
        w.SavePng(form, "count-task-form");
        w.Click("退出", form);
        w.ExpectGone("盘点任务信息");
        w.Expect("C区周盘点", tasks);

        // 盘点明细: the details of the finished count adjusted; the running count's is not.
        ExpectIdle(w, tasks);
        w.Click("盘点明细");
        HWND details = w.Grid("HF-SJ-12");
        ASSERT_NE(details, nullptr);
        w.ExpectRows(details, 6);
        ExpectIdle(w, details);
        w.TickRow(details, RowOf(w, details, "HF-BX-08"));
        w.TickRow(details, RowOf(w, details, "HF-SJ-12"));
        w.TickRow(details, RowOf(w, details, "A-03-02"));
        w.MarkCalls();
        w.Click("库存调整");
        w.Click("是", w.Root(w.Expect("您确认要对所选中的2条盘点明细做库存调整操作吗？").window));
        const FakeCall adjusted = w.ExpectCall("/api/adjustWMSStock");
        EXPECT_TRUE(CountSends(adjusted, R"("id":"8201")")) << adjusted.json;
        EXPECT_TRUE(CountSends(adjusted, R"("id":"8202")")) << adjusted.json;
        EXPECT_FALSE(CountSends(adjusted, R"("id":"8204")")) << adjusted.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return WmsTaskRow(w.Service().RecordStore(), "8202")["count_status"] == "AD"; }));
        w.ExpectInRow(details, RowOf(w, details, "HF-SJ-12"), "已调整");
        w.SavePng(w.Root(details), "count-details");

        // Back on 盘点任务, the finished task closed from its row: its details are settled now.
        ExpectIdle(w, details);
        w.Click("盘点任务");
        ExpectIdle(w, tasks);
        w.ClickAt(w.Rows(tasks)[RowOf(w, tasks, "PD2612120001")].cells.back().Centre());
        w.MarkCalls();
        w.Click("关闭");
        w.Click("是", w.Root(w.Expect("您确认要对所选中的盘点任务做关闭操作吗？").window));
        const FakeCall closed = w.ExpectCall("/api/closeWMSCountTask");
        EXPECT_TRUE(CountSends(closed, R"("id":"8104")")) << closed.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return WmsTaskRow(w.Service().RecordStore(), "8104")["task_status"] == "CS"; }));

        // 盘点明细 again: the closed count's details are read anew and offered for no adjustment.
        ExpectIdle(w, tasks);
        w.MarkCalls();
        w.Click("盘点明细");
        (void)w.ExpectCall("/api/queryWMSCountTaskDetail");
        // Ticked once the details read anew are in: rows ticked before would be the old ones.
        ASSERT_TRUE(w.WaitUntilDone());
        ExpectIdle(w, details);
        w.TickRow(details, RowOf(w, details, "HF-YS-02"));
        w.TickRow(details, RowOf(w, details, "HF-SJ-12"));
        EXPECT_FALSE(w.Enabled(w.Expect("取消调整")));
        EXPECT_FALSE(w.Enabled(w.Expect("库存调整")));
    });
}

} // namespace wms_count_walk
