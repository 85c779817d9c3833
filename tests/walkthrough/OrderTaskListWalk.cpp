// 发包记录: the order tasks of the last days listed with their buttons by the acting rows; a
// loaded task verified after its question; fee entry opened and closed again.

#include "tests/walkthrough/WaybillWalkSteps.h"


#include <gtest/gtest.h>

#include <string>

namespace
{

bool OrderTaskButtonOn(Walkthrough& w, HWND top, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, top));
}

TEST(OrderTaskListWalk, ButtonsFollowTheChosenTaskAndALoadedTaskIsVerified)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        w.OpenTile("发包记录");
        const FakeCall listed = w.ExpectCall("/api/v1/OrderTask/query");
        EXPECT_NE(listed.json.find(R"("rz_query_type":"order|fee")"), std::string::npos) << listed.json;
        HWND grid = w.Grid("浙A·5001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        HWND page = w.Root(grid);
        w.Expect("运输记录:", page);

        // One loaded, unverified task: it may be invalidated, departed, tracked and verified.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "浙A·5001")].cells.back().Centre());
        ExpectIdle(w, grid);
        EXPECT_TRUE(OrderTaskButtonOn(w, page, "作废"));
        EXPECT_TRUE(OrderTaskButtonOn(w, page, "发车"));
        EXPECT_TRUE(OrderTaskButtonOn(w, page, "审核"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "删除"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "取消发车"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "到货确认"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "取消审核"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "费用保存"));
        w.SavePng(page, "order-task-list");

        w.MarkCalls();
        w.Click("审核", page);
        w.Click("是", w.Root(w.Expect("您确认要【审核】所选的1条记录吗？").window));
        const FakeCall verified = w.ExpectCall("/api/v1/OrderTask/verify");
        EXPECT_NE(verified.json.find(R"("id":"57001")"), std::string::npos) << verified.json;

        // Fee entry opens the grid for typing; 费用保存 with nothing typed sends nothing and
        // closes it again.
        ExpectIdle(w, grid);
        w.Click("费用录入", page);
        ExpectIdle(w, grid);
        EXPECT_TRUE(OrderTaskButtonOn(w, page, "费用保存"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "费用录入"));
        w.Click("费用保存", page);
        ExpectIdle(w, grid);
        EXPECT_TRUE(OrderTaskButtonOn(w, page, "费用录入"));
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/OrderTask/fee/update").empty());
        w.SavePng(page, "order-task-fees");
    });
}

} // namespace
