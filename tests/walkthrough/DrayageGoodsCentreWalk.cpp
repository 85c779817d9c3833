// 配送中心 → 配送记录: the centre's delivery lines listed from its own endpoint; a line is refused
// and the refusal undone, each answered in the list, and a line opens its run in the editor.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace drayage_goods_centre_walk
{

// Shows: 配送中心 → 配送记录: 拒收 and 取消拒收 post a line and a double click opens its run
TEST(DrayageGoodsCentreWalk, TheCentresDeliveryLinesAreRefusedAndOpenedFromTheirTab)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("配送中心");
        w.Click("配送记录");
        HWND grid = w.Grid("HZ2612170023");
        ASSERT_NE(grid, nullptr);
        // The centre's delivery runs only: the pickup lines are not its.
        w.ExpectRows(grid, 2);
        EXPECT_FALSE(w.Find("HZ2612150021", w.Root(grid)));
        const FakeCall query = w.ExpectCall("/api/queryDCDrayageOrderRelateGoods");
        EXPECT_NE(query.json.find(R"("rz_query_type":"s_order|fee|d_order")"), std::string::npos)
            << query.json;
        w.Expect("短驳清单:", w.Root(grid));
        w.Expect("SH2612180002", w.Root(grid));
        w.SavePng(w.Root(grid), "drayage_goods_centre");

        // The current delivery line on the road: 拒收 posts it at once.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612170023")].cells[3].Centre());
        w.MarkCalls();
        w.Click("拒收");
        const FakeCall refused = w.ExpectCall("/api/rejectRZDrayageOrderRelateGoods");
        EXPECT_NE(refused.json.find(R"("id":"92003")"), std::string::npos) << refused.json;
        EXPECT_NE(refused.json.find(R"("department_id":"7")"), std::string::npos) << refused.json;
        w.Expect("已拒收", w.Root(grid));
        w.SavePng(w.Root(grid), "drayage_goods_centre_refused");

        // The refused line offers 取消拒收, which puts it back on the road.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("取消拒收");
        const FakeCall undone = w.ExpectCall("/api/unrejectRZDrayageOrderRelateGoods");
        EXPECT_NE(undone.json.find(R"("id":"92003")"), std::string::npos) << undone.json;
        w.ExpectGone("已拒收", w.Root(grid));

        // A double click opens the line's run in the drayage editor.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612170023")].cells[3].Centre());
        HWND editor = w.ExpectWindow("送货单信息【SH2612180002】");
        ASSERT_NE(editor, nullptr);
        const FakeCall run = w.ExpectCall("/api/queryRZDrayageOrder");
        EXPECT_NE(run.json.find(R"("id":"80102")"), std::string::npos) << run.json;
        w.Expect("HZ2612170023", editor);
    });
}

} // namespace drayage_goods_centre_walk
