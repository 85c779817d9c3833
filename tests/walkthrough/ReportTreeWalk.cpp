// 财务报表: the report tree by the demo's rights; the transfer-order payable report queried for
// its period and for one carrier, its sheet with the period, the totals rows and the built-in
// A4 print; a carrier row drilling down into that carrier's transfer orders; the transport-order
// unpaid report on its tinted sheet.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace report_tree_walk
{

bool ReportSends(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

void ClickNode(Walkthrough& w, HWND top, const std::string& text)
{
    const Spot node = w.TreeNode(top, text);
    ASSERT_TRUE(node) << platform::GbkToUtf8String(text);
    w.ClickAt(node.Centre());
}

// Clicks the grid cell with the text (the same name may also stand in the query bar).
void ClickCell(Walkthrough& w, HWND grid, const std::string& text)
{
    for (const GridRow& row : w.ExpectRows(grid, 1))
        for (const Spot& cell : row.cells)
            if (cell.text == text) {
                w.ClickAt(cell.Centre());
                return;
            }
    ADD_FAILURE() << "no cell " << platform::GbkToUtf8String(text);
}

// Shows: 财务报表's 中转应付统计 shows 合计 and 总计 rows, prints on A4 and opens a carrier's orders
TEST(ReportTreeWalk, TheTransferPayableReportQueriesPrintsAndDrillsDownIntoACarriersOrders)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "财务报表");
        const HWND top = w.Root(w.Expect("统计日期:").window);
        const std::vector<std::string> nodes = w.TreeTexts(top);
        for (const char* shown : {"运输管理", "中转日统计表", "中转应付统计", "中转未付统计", "大车应付统计",
                                  "大车未付统计", "利润表", "现金利润表", "账面利润表"})
            EXPECT_NE(std::find(nodes.begin(), nodes.end(), shown), nodes.end())
                << platform::GbkToUtf8String(shown) << " among " << nodes.size();

        w.MarkCalls();
        ClickNode(w, top, "中转应付统计");
        const FakeCall first = w.ExpectCall("/api/statementRZTransferOrder");
        EXPECT_TRUE(ReportSends(first, "\"rz_start_date\"")) << first.json;
        EXPECT_TRUE(ReportSends(first, "\"rz_stop_date\"")) << first.json;
        w.Expect("承运商应支运费统计表");
        w.Expect("统计日期:");
        HWND grid = w.Grid("顺丰快运杭州分部");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        const Spot shownTotal = w.Expect("合计", w.Root(grid));
        // The totals row sums the three carriers' freight: 1250 + 860 + 420.5; the period's
        // total from the service stands on a row of its own below it.
        w.Expect("2530.5", w.Root(grid));
        const Spot wholeTotal = w.Expect("总计", w.Root(grid));
        EXPECT_GE(wholeTotal.box.top, shownTotal.box.bottom - 1);
        EXPECT_LT(wholeTotal.box.left, shownTotal.box.right);
        size_t sums = 0;
        for (const Spot& text : w.Texts())
            if (text.window == grid && text.text == "2530.5")
                ++sums;
        EXPECT_EQ(sums, 2u);
        w.SavePng(top, "report-transfer-payable");

        // One carrier: the query carries its name and the sheet lists it alone.
        const Spot carrier = w.Expect("承运商:", top);
        // In the list itself: the sheet beneath names the carrier too.
        w.ChooseFromDropDownAt(
            top, "承运商:", POINT{carrier.box.right + 170, (carrier.box.top + carrier.box.bottom) / 2},
            "德邦物流萧山站");
        w.MarkCalls();
        w.Click("查询", top);
        const FakeCall one = w.ExpectCall("/api/statementRZTransferOrder");
        EXPECT_TRUE(ReportSends(one, "德邦物流萧山站")) << one.json;
        w.ExpectGone("顺丰快运杭州分部", top);
        grid = w.Grid("德邦物流萧山站");
        ASSERT_NE(grid, nullptr);

        // Enter on the row lists that carrier's transfer orders of the bar's period.
        w.MarkCalls();
        ClickCell(w, grid, "德邦物流萧山站");
        w.Key(VK_RETURN);
        const HWND transfers = w.ExpectWindow("中转单查询结果");
        const FakeCall drill = w.ExpectCall("/api/queryRZTransferOrder");
        EXPECT_TRUE(ReportSends(drill, "\"carrier_name\":\"德邦物流萧山站\"")) << drill.json;
        EXPECT_TRUE(ReportSends(drill, "\"strict\":\"1\"")) << drill.json;
        EXPECT_TRUE(ReportSends(drill, "\"rz_start_date\"")) << drill.json;
        // The bar names the working branch, so the list keeps to it.
        EXPECT_TRUE(ReportSends(drill, "\"department_id\":\"7\"")) << drill.json;
        w.Key(VK_ESCAPE);
        w.ExpectGone("中转单查询结果");
        (void)transfers;

        // The built-in A4 layout: titles, the period, the rows.
        w.Click("打印", top);
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        w.Expect("承运商应支运费统计表", preview);
        w.Expect("统计日期:", preview);
        w.Expect("德邦物流萧山站", preview);
        w.SavePng(preview, "report-transfer-payable-print");
        w.Click("×", preview);
        w.ExpectGone("打印预览");

        // Another node: a fresh page on its own path and tinted sheet.
        w.MarkCalls();
        ClickNode(w, top, "大车未付统计");
        (void)w.ExpectCall("/api/statementRZTransportOrderUnpay");
        w.Expect("大车欠付运费统计表");
        HWND trucks = w.Grid("王建国");
        ASSERT_NE(trucks, nullptr);
        w.ExpectRows(trucks, 3);
        w.SavePng(top, "report-transport-unpaid");
        w.MarkCalls();
        ClickCell(w, trucks, "陈海峰");
        w.Key(VK_RETURN);
        (void)w.ExpectWindow("运输单查询结果");
        // The unpaid report lists only the fees still owed.
        const FakeCall owed = w.ExpectCall("/api/queryRZTransportOrderUnpayFee");
        EXPECT_TRUE(ReportSends(owed, "\"driver_name\":\"陈海峰\"")) << owed.json;
        EXPECT_TRUE(ReportSends(owed, "\"carrier_name\":\"宁波港运车队\"")) << owed.json;
        w.Key(VK_ESCAPE);
        w.ExpectGone("运输单查询结果");

        // The drayage payable report of the per-order model, which the demo's right chooses.
        w.MarkCalls();
        ClickNode(w, top, "短驳应付统计");
        (void)w.ExpectCall("/api/statementRZDrayageOrder");
        w.Expect("短驳运费统计表");
        HWND drayage = w.Grid("周立军");
        ASSERT_NE(drayage, nullptr);
        w.ExpectRows(drayage, 3);
        w.SavePng(top, "report-drayage-payable");

        // The book profit statement: one query at opening, the service's lines as they come.
        w.MarkCalls();
        ClickNode(w, top, "账面利润表");
        const FakeCall profit = w.ExpectCall("/api/statementRZAccountingProfit");
        EXPECT_TRUE(ReportSends(profit, "\"department_id\"")) << profit.json;
        w.Expect("账面利润表", top);
        HWND lines = w.Grid("一、营业收入");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 7);
        w.Expect("186500.00", top);
        w.SavePng(top, "report-book-profit");
        // Each caption stands over its column: 行次 over the line numbers.
        const Spot lineCaption = w.Expect("行次", top);
        bool numbered = false;
        for (const GridRow& row : w.ExpectRows(lines, 7))
            for (const Spot& cell : row.cells)
                if (cell.text == "1" && !numbered) {
                    numbered = true;
                    EXPECT_NEAR((lineCaption.box.left + lineCaption.box.right) / 2.0,
                                (cell.box.left + cell.box.right) / 2.0, 4.0);
                }
        EXPECT_TRUE(numbered);
    });
}

// The reports of a report tree as a user opens them one after another: each grid, once its lines
// are in, draws its 合计 row under them, as its printed sheet does. The profit statements are the
// service's own lines and have none.
struct ReportTreeTotals {
    const char* tile;
    std::vector<const char*> reports;
};

class ReportTreeTotalsWalk : public ::testing::TestWithParam<ReportTreeTotals>
{
};

// Shows: every report of 财务报表 and of 财务分析 draws its 合计 row under its lines on screen
TEST_P(ReportTreeTotalsWalk, EveryReportDrawsItsTotalsRowUnderItsLines)
{
    const ReportTreeTotals& tree = GetParam();
    Walkthrough walk(1600, 900);
    walk.Run([&tree](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, tree.tile);
        // The report tree stands in a tab of the main window.
        const HWND top = w.Root(w.Expect("首页").window);
        for (const char* report : tree.reports) {
            SCOPED_TRACE(platform::GbkToUtf8String(report));
            ClickNode(w, top, report);
            ASSERT_TRUE(w.WaitUntilDone());
            const HWND grid = w.Grid();
            ASSERT_NE(grid, nullptr);
            const std::vector<GridRow> rows = w.ExpectRows(grid, 2);
            const std::vector<Spot> texts = w.Texts();
            // The lowest 合计 (a head over fee columns may read 合计 too).
            const Spot* totals = nullptr;
            for (const Spot& text : texts)
                if (text.window == grid && text.text == "合计" &&
                    (totals == nullptr || text.box.top > totals->box.top))
                    totals = &text;
            ASSERT_NE(totals, nullptr) << "no 合计 row drawn";
            for (const GridRow& row : rows)
                if (!row.Has("合计") && !row.Has("总计")) {
                    EXPECT_LT(row.top, totals->box.top) << "a line under the 合计 row";
                }
        }
        w.SavePng(top,
                  std::string("report-tree-totals-") + (tree.reports.size() > 5 ? "statements" : "analysis"));
    });
}

INSTANTIATE_TEST_SUITE_P(Trees, ReportTreeTotalsWalk,
                         ::testing::Values(ReportTreeTotals{"财务报表",
                                                            {"客户运费应收统计", "客户未付运费报表",
                                                             "客户日统计表", "运单汇总表", "中转日统计表",
                                                             "中转应付统计", "中转未付统计", "短驳应付统计",
                                                             "短驳未付统计", "大车应付统计", "大车未付统计"}},
                                           ReportTreeTotals{"财务分析",
                                                            {"运单收支利润分析", "客户利润分析",
                                                             "客户利润月度分析", "订单收支利润分析"}}),
                         [](const ::testing::TestParamInfo<ReportTreeTotals>& info) {
                             return std::string(info.index == 0 ? "Statements" : "Analysis");
                         });
} // namespace report_tree_walk
