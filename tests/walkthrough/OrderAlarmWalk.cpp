// 告警 on the tool bar opens the alarm list (告警信息): the service's alarms in a read-only grid;
// 取消告警 cancels the current alarm after one question; a No sends nothing, and an alarm already
// cancelled is never sent again.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace order_alarm_walk
{

size_t AlarmRowOf(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Has(text))
            return i;
    }
    ADD_FAILURE() << "no row " << text;
    return 0;
}

// Shows: 告警 on the tool bar lists order alarms; 取消告警 cancels the selected one after a question
TEST(OrderAlarmWalk, TheCurrentAlarmIsCancelledFromTheToolBarsList)
{
    // The alarm list at the size it opens at: every column of an alarm shows beside the tick boxes.
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        w.Click("告警");
        HWND alarms = w.ExpectWindow("告警信息");
        (void)w.ExpectCall("/api/queryOrderErr");
        w.Expect("告警信息列表：", alarms);
        HWND grid = w.Grid("HZ2612150031");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.Expect("开单后48小时未配载发车", alarms);
        w.Expect("未处理", alarms);
        EXPECT_TRUE(w.Enabled(w.Expect("取消告警", alarms)));

        // The first alarm is current.
        const size_t first = AlarmRowOf(w, grid, "HZ2612150031");
        w.ClickAt(w.Rows(grid)[first].cells.back().Centre());
        w.SavePng(alarms, "order-alarms");

        // No: nothing goes out.
        w.MarkCalls();
        w.Click("取消告警", alarms);
        w.Expect("您确认要取消选中的这条告警吗？");
        w.Click("否");
        w.ExpectGone("您确认要取消选中的这条告警吗？");
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_TRUE(w.Service().CallsTo("/api/cancelOrderErr").empty());

        // Yes: the current alarm, and only it.
        w.Click("取消告警", alarms);
        w.Expect("您确认要取消选中的这条告警吗？");
        w.Click("是");
        const FakeCall cancel = w.ExpectCall("/api/cancelOrderErr");
        EXPECT_NE(cancel.json.find(R"({"id":"9051"})"), std::string::npos) << cancel.json;
        EXPECT_EQ(cancel.json.find("9052"), std::string::npos) << cancel.json;
        EXPECT_EQ(cancel.json.find("9053"), std::string::npos) << cancel.json;
        // The row shows what the service made of it.
        w.ExpectInRow(grid, AlarmRowOf(w, grid, "HZ2612150031"), "已取消");
        w.SavePng(alarms, "order-alarms-cancelled");

        // The same alarm again: it is cancelled already, so nothing is asked or sent.
        const size_t sent = w.Service().CallsTo("/api/cancelOrderErr").size();
        w.Click("取消告警", alarms);
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_FALSE(w.Find("您确认要取消选中的这条告警吗？"));
        EXPECT_EQ(w.Service().CallsTo("/api/cancelOrderErr").size(), sent);
    });
}

} // namespace order_alarm_walk
