// 短驳记录: the branch's drayage runs listed; 放空 empties the current pickup run and the list
// shows its new state, and a run opens in its editor on a double click.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Shows: 短驳记录 lists the runs, empties one and opens one in its editor
TEST(DrayageListWalk, RunsAreEmptiedAndOpenedFromTheirList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("短驳记录");
        HWND grid = w.Grid("TH2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        const FakeCall query = w.ExpectCall("/api/queryRZDrayageOrder");
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee|sum")"), std::string::npos) << query.json;
        w.SavePng(w.Root(grid), "drayage_list");

        // The current pickup run in transit: 放空 posts it at once.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "TH2612180001")].cells[3].Centre());
        w.MarkCalls();
        w.Click("放空");
        const FakeCall emptied = w.ExpectCall("/api/cancelRZDrayageOrder");
        EXPECT_NE(emptied.json.find(R"("id":"80101")"), std::string::npos) << emptied.json;
        EXPECT_NE(emptied.json.find(R"("department_id":"7")"), std::string::npos) << emptied.json;

        // The service's answer shows the emptied run in its new state.
        w.Expect("已放空", w.Root(grid));
        // A verified run opens in its editor with its goods line.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "TH2612170003")].cells[3].Centre());
        HWND editor = w.ExpectWindow("提货单信息【TH2612170003】");
        ASSERT_NE(editor, nullptr);
        const FakeCall reload = w.ExpectCall("/api/queryRZDrayageOrder");
        EXPECT_NE(reload.json.find(R"("id":"80103")"), std::string::npos) << reload.json;
        EXPECT_NE(reload.json.find(R"("rz_query_type":"goods|s_order|fee")"), std::string::npos)
            << reload.json;
        w.Expect("HZ2612150024", editor);
        w.Expect("杭州恒达纺织有限公司", editor);
        w.SavePng(editor, "drayage_run_shown");
    });
}

} // namespace
