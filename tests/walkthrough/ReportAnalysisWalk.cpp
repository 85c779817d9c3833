// 财务分析: the analysis tree by the demo's rights, starting on the order profits with their
// income and expense fees under two heads; the customer monthly profits, whose row opens the
// customer's waybill profits of that month; the group itself leaves the right side empty.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace report_analysis_walk
{

bool AnalysisSends(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

void ClickAnalysisNode(Walkthrough& w, HWND top, const std::string& text)
{
    const Spot node = w.TreeNode(top, text);
    ASSERT_TRUE(node) << platform::GbkToUtf8String(text);
    w.ClickAt(node.Centre());
}

// Shows: 财务分析 shows order profits under 订单收入, prints them; a month's row opens 运单利润表
TEST(ReportAnalysisWalk, TheOrderProfitsShowTwoHeadsAndAMonthlyRowOpensItsWaybillProfits)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "财务分析");
        (void)w.ExpectCall("/api/analysisRZOrderProfit");
        const HWND top = w.Root(w.Expect("订单收入").window);
        w.Expect("DD26121002", top);
        w.SavePng(top, "report-order-profit");
        // The income head spans many fee columns: its caption stands over the part in view.
        const HWND orders = w.Grid("DD26121002");
        ASSERT_NE(orders, nullptr);
        RECT shown{};
        ASSERT_TRUE(GetWindowRect(orders, &shown));
        for (const char* head : {"订单收入", "订单支出"}) {
            const Spot caption = w.Find(head, top);
            if (!caption)
                continue;
            EXPECT_GE(caption.box.left, shown.left) << platform::GbkToUtf8String(head);
            EXPECT_LE(caption.box.right, shown.right) << platform::GbkToUtf8String(head);
        }
        EXPECT_TRUE(w.Find("订单收入", top));

        // The A4 print of the two heads (their columns' widths: ReportPageTest).
        w.Click("打印", top);
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        w.Expect("运单收支利润分析表", preview);
        w.Expect("订单收入", preview);
        w.SavePng(preview, "report-order-profit-print");
        w.Click("×", preview);
        w.ExpectGone("打印预览");

        w.MarkCalls();
        ClickAnalysisNode(w, top, "客户利润月度分析");
        const FakeCall monthly = w.ExpectCall("/api/analysisCustomerProfit");
        EXPECT_TRUE(AnalysisSends(monthly, "\"rz_query_type\":\"monthly\"")) << monthly.json;
        w.Expect("利润分析表", top);
        HWND grid = w.Grid("宁波舜宇光电科技");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.SavePng(top, "report-customer-monthly-profit");

        // A monthly row: the customer's waybills of that month.
        w.MarkCalls();
        for (const GridRow& row : w.ExpectRows(grid, 3))
            for (const Spot& cell : row.cells)
                if (cell.text == "宁波舜宇光电科技")
                    w.ClickAt(cell.Centre());
        w.Key(VK_RETURN);
        const HWND dialog = w.ExpectWindow("运单利润表");
        ASSERT_NE(dialog, nullptr);
        const FakeCall waybills = w.ExpectCall("/api/analysisRZSOrderProfit");
        EXPECT_TRUE(AnalysisSends(waybills, "宁波舜宇光电科技")) << waybills.json;
        EXPECT_TRUE(AnalysisSends(waybills, "\"year\"")) << waybills.json;
        EXPECT_TRUE(AnalysisSends(waybills, "\"month\"")) << waybills.json;
        w.Expect("HZ2612170031", dialog);
        w.SavePng(dialog, "report-waybill-profit");
        w.Key(VK_ESCAPE);
        w.ExpectGone("运单利润表");

        // The group opens nothing and takes the analysis away.
        ClickAnalysisNode(w, top, "运输管理");
        w.ExpectGone("利润分析表", top);
    });
}

} // namespace report_analysis_walk
