// 财务报表's 仓储管理: the customer bill report (客户费用汇总表) queried for a wider period and for
// one consignor, its sheet taking the queried period, Enter on a row opening nothing, and the
// printed sheet titled as the unpaid freight statement; its twin, 仓储客户汇总表, read by the
// finance clerk.

#include "tests/walkthrough/DateBoxReading.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/ScrolledChoice.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace finance_customer_reports_walk
{

bool SentText(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

// The first date box right of the period's caption.
CMyDateTimeCtrl* StartDateBox(Walkthrough& w, HWND top)
{
    return DateBoxRightOf(w, top, "受理日期:");
}

void TypeInField(Walkthrough& w, CMyDateTimeCtrl& box, int field, const std::string& digits)
{
    const RECT frame = WindowRectOf(w, box.GetSafeHwnd());
    const CRect cell = box.GetFieldRect(field);
    w.ClickAt(POINT{frame.left + cell.CenterPoint().x, frame.top + cell.CenterPoint().y});
    w.Type(digits);
}

// The period starts on the first of the month after the one it opened with, whatever today is:
// the day first, so that the month is valid for it. Gives the start as the query sends it.
std::string TypeNextStartMonth(Walkthrough& w, HWND top, int& month)
{
    CMyDateTimeCtrl* box = StartDateBox(w, top);
    if (box == nullptr) {
        ADD_FAILURE() << "no start date in the bar";
        return {};
    }
    int year = box->GetYear();
    month = box->GetMonth() % 12 + 1;
    TypeInField(w, *box, FIELD_DAY, "01");
    char twoDigits[3];
    std::snprintf(twoDigits, sizeof twoDigits, "%02d", month);
    TypeInField(w, *box, FIELD_MONTH, twoDigits);
    if (month == 1) {
        char yearDigits[16];
        std::snprintf(yearDigits, sizeof yearDigits, "%04d", ++year);
        TypeInField(w, *box, FIELD_YEAR, yearDigits);
    }
    char sent[16];
    std::snprintf(sent, sizeof sent, "%04d-%02d-01", year, month);
    return sent;
}

// Shows: 财务报表's 客户费用汇总表 queries by period and consignor and prints; dates read "2026-12-01"
TEST(FinanceCustomerReportsWalk, TheCustomerBillReportQueriesByPeriodAndConsignorAndPrintsItsSheet)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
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
        w.Expect("杭州总部", top);
        // The opening period reaches over November and December: the bills of both months.
        HWND grid = w.Grid("ZD202611003");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.Expect("义乌市恒丰小商品贸易公司仓储费账单", grid);
        w.Expect("合计", w.Root(grid));
        w.SavePng(top, "wms-customer-bill-report");

        // A period from the next month on: the query carries it and the sheet shows it once answered.
        int month = 0;
        const std::string start = TypeNextStartMonth(w, top, month);
        // The box reads the typed start whole, the first of the month with its leading zeros.
        const DateBoxShown typed = ShownInDateBox(w, *StartDateBox(w, top));
        EXPECT_EQ(typed.text, start);
        EXPECT_TRUE(typed.whole) << typed.text;
        w.SavePng(top, "wms-customer-bill-report-typed-start");
        w.MarkCalls();
        w.Click("查询", top);
        const FakeCall later = w.ExpectCall("/api/queryCustomerBill");
        EXPECT_TRUE(SentText(later, "\"rz_start_date\":\"" + start + "\"")) << later.json;
        // The sheet's start month follows once the answer is in: in the bar (two digits) and on
        // the sheet.
        char barMonth[3];
        std::snprintf(barMonth, sizeof barMonth, "%02d", month);
        EXPECT_TRUE(w.WaitFor([&] {
            int months = 0;
            for (const Spot& spot : w.Texts())
                months += (spot.text == std::to_string(month) || spot.text == barMonth) &&
                                  w.Root(spot.window) == top
                              ? 1
                              : 0;
            return months >= 2;
        }));

        // One consignor: the query carries it and the sheet lists its bill alone.
        // In the list itself, further down (the sheet beneath names the consignor too).
        ChooseScrolled(w, top, "发货单位:", "宁波港城五金制品厂");
        w.MarkCalls();
        w.Click("查询", top);
        const FakeCall one = w.ExpectCall("/api/queryCustomerBill");
        EXPECT_TRUE(SentText(one, "\"consignor_name\":\"宁波港城五金制品厂\"")) << one.json;
        w.ExpectGone("ZD202611003", top);
        grid = w.Grid("ZD202612002");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 1);
        w.SavePng(top, "wms-customer-bill-report-one");

        // Enter on the bill opens nothing and asks nothing.
        w.Click("ZD202612002", grid);
        ASSERT_TRUE(w.WaitUntilDone());
        const size_t asked = w.Service().Calls().size();
        w.Key(VK_RETURN);
        // Once the program is done with the key, still nothing.
        ASSERT_TRUE(w.WaitUntilDone());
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

// Shows: the finance clerk opens 财务报表's 仓储客户汇总表: each consignor's freight by payment kind with its unpaid part
TEST(FinanceCustomerReportsWalk, TheFinanceClerkReadsTheWarehouseCustomerSummaryFromItsNode)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance", "demo123");
        OpenMasterTile(w, "财务报表");
        const HWND top = w.Root(w.Expect("统计日期:").window);
        const Spot group = w.TreeNode(top, "仓储管理");
        ASSERT_TRUE(group);
        w.DoubleClickAt(group.Centre());
        // The bill report's twin stands under it.
        ASSERT_TRUE(w.TreeNode(top, "客户费用汇总表"));
        const Spot node = w.TreeNode(top, "仓储客户汇总表");
        ASSERT_TRUE(node);
        w.MarkCalls();
        w.ClickAt(node.Centre());
        const FakeCall asked = w.ExpectCall("/api/statementRZSOrderUnpay");
        EXPECT_TRUE(SentText(asked, "\"rz_start_date\"")) << asked.json;
        w.Expect("客户欠付运费统计表", top);
        HWND grid = w.Grid("杭州华联电器有限公司");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        // 杭州华联: 2480 monthly of which 1480 unpaid, 310 to collect and all of it unpaid.
        const size_t hualian = RowOf(w, grid, "杭州华联电器有限公司");
        for (const char* owed : {"2480", "1480", "310"})
            w.ExpectInRow(grid, hualian, owed);
        w.Expect("宁波舜宇光电科技", grid);
        w.SavePng(top, "wms-customer-summary-finance");
    });
}

} // namespace finance_customer_reports_walk
