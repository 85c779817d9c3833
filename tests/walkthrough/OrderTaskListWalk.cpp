// 发包记录: the order tasks of the last days listed with their buttons by the acting rows; a
// loaded task verified after its question; fee entry opened and closed again.

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

bool OrderTaskButtonOn(Walkthrough& w, HWND top, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, top));
}

// Shows: 发包记录 lists the order tasks; its buttons follow the chosen task and 审核 asks first
TEST(OrderTaskListWalk, ButtonsFollowTheChosenTaskAndALoadedTaskIsVerified)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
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

// Each task's leg and state read as words on the narrow screen: the main leg, the pickup and the
// delivery, and the tasks left empty (放空) or refused (拒收).
// Shows: 发包记录 shows each task's leg and state as words
TEST(OrderTaskListWalk, LegsAndStatesShowAsWords)
{
    Walkthrough walk(1366, 768);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.OpenTile("发包记录");
        HWND grid = w.Grid("浙A·5001");
        ASSERT_NE(grid, nullptr);
        const std::vector<GridRow> rows = w.ExpectRows(grid, 8);
        ASSERT_GE(rows.size(), 8u);
        struct Expected {
            const char* plate;
            const char* leg;
            const char* state;
        };
        for (const Expected& task : {Expected{"浙A·5001", "干线", "已装车"}, Expected{"浙A·5003", "提货", "运输中"},
                                     Expected{"浙A·5004", "送货", "已到达"}, Expected{"浙A·5007", "送货", "已拒收"},
                                     Expected{"浙A·5008", "提货", "已放空"}}) {
            const GridRow& row = rows[RowOf(w, grid, task.plate)];
            EXPECT_EQ(platform::GbkToUtf8String(CellUnder(w, grid, row, "运输类型").text),
                      platform::GbkToUtf8String(task.leg))
                << platform::GbkToUtf8String(task.plate);
            EXPECT_EQ(platform::GbkToUtf8String(CellUnder(w, grid, row, "状态").text),
                      platform::GbkToUtf8String(task.state))
                << platform::GbkToUtf8String(task.plate);
        }
        w.SavePng(w.Root(grid), "order-task-list-words-1366");
    });
}

// Shows: a double click on a task opens its stored order expense: its supplier and freight
TEST(OrderTaskListWalk, ADoubleClickOnATaskOpensItsStoredExpense)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.OpenTile("发包记录");
        HWND grid = w.Grid("浙A·5001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const HWND page = w.Root(grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "浙A·5001")].cells[1].Centre());
        // The expense as the store holds it: its supplier's whole name and its freight, which
        // the task's row does not show.
        HWND form = nullptr;
        const auto shown = [&](const char* text) {
            for (const Spot& s : w.Texts())
                if (w.Root(s.window) != page && s.text.find(text) != std::string::npos) {
                    form = w.Root(s.window);
                    return true;
                }
            return false;
        };
        EXPECT_TRUE(w.WaitFor([&] { return shown("杭州顺达物流有限公司"); })) << "no form shows the expense's supplier";
        EXPECT_TRUE(shown("1020")) << "the form shows no freight of the expense";
        if (form != nullptr)
            w.SavePng(form, "order-task-expense");
    });
}

} // namespace
