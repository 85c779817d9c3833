// 财务报表's 仓储管理: the customer bill report (客户费用汇总表) queried for a wider period and for
// one consignor, its sheet taking the queried period, Enter on a row opening nothing, and the
// printed sheet titled as the unpaid freight statement.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace finance_periphery_reports_walk
{

bool SentText(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

// Types a date into the box right of the caption's n-th occurrence in the window.
void TypeDateAfter(Walkthrough& w, HWND top, const std::string& caption, int pick, const std::string& date)
{
    const Spot label = w.Expect(caption, top);
    std::vector<Spot> boxes;
    for (const Spot& box : w.EditBoxes(top))
        if (box.box.top < label.box.bottom && box.box.bottom > label.box.top && box.box.left >= label.box.right - 4)
            boxes.push_back(box);
    ASSERT_GT(boxes.size(), static_cast<size_t>(pick));
    std::sort(boxes.begin(), boxes.end(), [](const Spot& a, const Spot& b) { return a.box.left < b.box.left; });
    w.TypeIntoBox(boxes[static_cast<size_t>(pick)], date);
}

TEST(FinancePeripheryReportsWalk, TheCustomerBillReportQueriesByPeriodAndConsignorAndPrintsItsSheet)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "财务报表");
        const HWND top = w.Root(w.Expect("统计日期:").window);
        const Spot group = w.TreeNode(top, "仓储管理");
        ASSERT_TRUE(group);
        w.DoubleClickAt(group.Centre());
        const Spot node = w.TreeNode(top, "客户费用汇总表");
        ASSERT_TRUE(node);
        w.MarkCalls();
        w.ClickAt(node.Centre());
        const FakeCall first = w.ExpectCall("/api/queryCustomerBill");
        EXPECT_TRUE(SentText(first, "\"rz_start_date\"")) << first.json;
        (void)w.ExpectCall("/api/queryConsignorName");
        w.Expect("客户费用汇总表", top);
        w.Expect("杭州顺远物流", top);

        // A period over November and December lists the bills of both months.
        TypeDateAfter(w, top, "受理日期:", 0, "2026-11-01");
        w.MarkCalls();
        w.Click("查询", top);
        const FakeCall wide = w.ExpectCall("/api/queryCustomerBill");
        EXPECT_TRUE(SentText(wide, "2026-11-01")) << wide.json;
        HWND grid = w.Grid("ZD202611003");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.Expect("义乌市恒丰小商品贸易公司", grid);
        w.Expect("合计", w.Root(grid));
        // The sheet shows the period it answers.
        w.Expect("2026-11-01", top);
        w.SavePng(top, "wms-customer-bill-report");

        // One consignor: the query carries it and the sheet lists its bill alone.
        const Spot consignor = w.Expect("发货单位:", top);
        w.ClickAt(POINT{consignor.box.right + 170, (consignor.box.top + consignor.box.bottom) / 2});
        w.Click("宁波港城五金制品厂");
        w.MarkCalls();
        w.Click("查询", top);
        const FakeCall one = w.ExpectCall("/api/queryCustomerBill");
        EXPECT_TRUE(SentText(one, "\"consignor_name\":\"宁波港城五金制品厂\"")) << one.json;
        w.ExpectGone("ZD202611003", top);
        grid = w.Grid("ZD202612002");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 1);

        // Enter on the bill opens nothing and asks nothing.
        w.Click("ZD202612002", grid);
        const size_t asked = w.Service().Calls().size();
        w.Key(VK_RETURN);
        // A pause as long as an editor takes to come up, then still nothing.
        (void)w.WaitUntil([] { return false; }, 600);
        EXPECT_EQ(w.Service().Calls().size(), asked);
        EXPECT_EQ(w.Window("客户账单"), nullptr);

        // The printed sheet carries the unpaid freight title.
        w.Click("打印", top);
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        w.Expect("客户未付运费统计表", preview);
        w.Expect("统计日期:", preview);
        w.Expect("ZD202612002", preview);
        w.SavePng(preview, "wms-customer-bill-report-print");
        w.Click("×", preview);
        w.ExpectGone("打印预览");
    });
}

} // namespace finance_periphery_reports_walk
