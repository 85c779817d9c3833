// 告警 on the tool bar opens the alarm list (告警信息) with a tick box on every alarm: the ticked
// alarms are cancelled, not the current one; ticked again with the cancelled ones, only the
// alarm still open is sent.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace ticked_alarms_walk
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

// Shows: 告警's 取消告警 cancels the ticked alarms, not the current one
TEST(TickedAlarmsWalk, TheTickedAlarmsAreCancelledNotTheCurrentOne)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.Click("告警");
        HWND alarms = w.ExpectWindow("告警信息");
        HWND grid = w.Grid("HZ2612150031");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        const size_t first = AlarmRowOf(w, grid, "HZ2612150031");
        const size_t second = AlarmRowOf(w, grid, "HZ2612140117");
        const size_t third = AlarmRowOf(w, grid, "HZ2612130089");

        // The other two are ticked; then the first alarm is made current.
        w.TickRow(grid, second);
        w.TickRow(grid, third);
        w.ClickAt(w.Rows(grid)[first].cells.back().Centre());
        w.ExpectTicked(grid, second);
        w.ExpectTicked(grid, third);
        w.ExpectTicked(grid, first, false);
        w.SavePng(alarms, "order-alarms-ticked");

        w.MarkCalls();
        w.Click("取消告警", alarms);
        w.Expect("您确认要取消选中的这条告警吗？");
        w.Click("是");
        const FakeCall cancel = w.ExpectCall("/api/cancelOrderErr");
        EXPECT_NE(cancel.json.find(R"({"id":"9052"})"), std::string::npos) << cancel.json;
        EXPECT_NE(cancel.json.find(R"({"id":"9053"})"), std::string::npos) << cancel.json;
        EXPECT_EQ(cancel.json.find("9051"), std::string::npos) << cancel.json;
        w.ExpectInRow(grid, AlarmRowOf(w, grid, "HZ2612140117"), "已取消");
        w.ExpectInRow(grid, AlarmRowOf(w, grid, "HZ2612130089"), "已取消");

        // All three ticked: the two cancelled ones are not sent again.
        w.ClickAt(w.Rows(grid)[second].cells.back().Centre());
        if (!w.RowTicked(grid, first))
            w.TickRow(grid, first);
        if (!w.RowTicked(grid, second))
            w.TickRow(grid, second);
        if (!w.RowTicked(grid, third))
            w.TickRow(grid, third);
        w.ExpectTicked(grid, first);
        w.MarkCalls();
        w.Click("取消告警", alarms);
        w.Expect("您确认要取消选中的这条告警吗？");
        w.Click("是");
        const FakeCall last = w.ExpectCall("/api/cancelOrderErr");
        EXPECT_NE(last.json.find(R"({"id":"9051"})"), std::string::npos) << last.json;
        EXPECT_EQ(last.json.find("9052"), std::string::npos) << last.json;
        EXPECT_EQ(last.json.find("9053"), std::string::npos) << last.json;
        w.ExpectInRow(grid, AlarmRowOf(w, grid, "HZ2612150031"), "已取消");
        w.SavePng(alarms, "order-alarms-all-cancelled");
    });
}

} // namespace ticked_alarms_walk
