// A waybill's records from 运单管理: its fee changes listed and one looked at, its other expenses
// listed, one opened and a new one saved for it.

#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace waybill_fee_records_walk
{

bool RecordsSend(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

void OpenRowMenu(Walkthrough& w, HWND grid, const char* number)
{
    const size_t row = RowOf(w, grid, number);
    w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
    w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
}

// Shows: 运单管理's 查看增减款记录 lists a waybill's fee changes and opens one
TEST(WaybillFeeRecordsWalk, AWaybillsFeeChangesAreListedAndOneOpensToBeLookedAt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        OpenRowMenu(w, grid, "HZ2612170004");
        w.MarkCalls();
        w.ChooseMenuItem("查看增减款记录");
        const HWND list = w.ExpectWindow("运单增减款记录");
        ASSERT_NE(list, nullptr);
        const FakeCall query = w.ExpectCall("/api/querySOrderChange");
        EXPECT_TRUE(RecordsSend(query, "\"shipping_order_id\":\"61004\"")) << query.json;
        // The list's own grid: the topmost window's.
        w.Expect("超长费", list);
        HWND changes = w.Grid();
        ASSERT_NE(changes, nullptr);
        w.ExpectRows(changes, 3);
        w.Expect("作废", list);
        w.SavePng(list, "waybill-fee-changes");

        w.MarkCalls();
        const size_t row = RowOf(w, changes, "超长费");
        w.DoubleClickAt(w.Rows(changes)[row].cells.at(2).Centre());
        (void)w.ExpectCall("/api/querySOrderChange");
        const HWND change = w.Root(w.Expect("超长件加收").window);
        w.SavePng(change, "waybill-fee-change");
        w.Key(VK_ESCAPE);
        w.Click("×", list);
        w.ExpectGone("运单增减款:");
    });
}

// Shows: 运单管理's 查看其他支出 lists, opens and 添加其他支出 saves a waybill's other expenses
TEST(WaybillFeeRecordsWalk, AWaybillsOtherExpensesAreListedOpenedAndANewOneIsSaved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        OpenRowMenu(w, grid, "HZ2612170004");
        w.MarkCalls();
        w.ChooseMenuItem("查看其他支出");
        const HWND list = w.ExpectWindow("运单其他支出");
        ASSERT_NE(list, nullptr);
        const FakeCall query = w.ExpectCall("/api/querySOrderExpense");
        EXPECT_TRUE(RecordsSend(query, "\"shipping_order_id\":\"61004\"")) << query.json;
        HWND expenses = w.Grid("码头装卸");
        ASSERT_NE(expenses, nullptr);
        w.ExpectRows(expenses, 2);
        w.SavePng(list, "waybill-other-expenses");

        w.MarkCalls();
        const size_t row = RowOf(w, expenses, "码头装卸");
        w.DoubleClickAt(w.Rows(expenses)[row].cells.back().Centre());
        HWND form = w.ExpectWindow("运单其他费用信息");
        const FakeCall read = w.ExpectCall("/api/querySOrderExpense");
        EXPECT_TRUE(RecordsSend(read, "\"id\":\"7601\"")) << read.json;
        // One block: the waybill's summary and the expense come in one reply.
        w.Expect("HZ2612170004", form);
        w.Expect("杭州华东供应链", form);
        w.SavePng(form, "waybill-expense-stored");
        w.Click("退出", form);
        w.Click("×", list);
        w.ExpectGone("运单其他支出:");

        OpenRowMenu(w, grid, "HZ2612170004");
        w.MarkCalls();
        w.ChooseMenuItem("添加其他支出");
        form = w.ExpectWindow("运单其他费用信息");
        const FakeCall waybill = w.ExpectCall("/api/queryRZSOrder");
        EXPECT_TRUE(RecordsSend(waybill, "\"id\":\"61004\"")) << waybill.json;
        w.Expect("HZ2612170004", form);
        w.TypeInto("金额:", "66");
        w.TypeInto("备注:", "卸货加班费");
        w.SavePng(form, "waybill-expense-new");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall saved = w.ExpectCall("/api/insertSOrderExpense");
        EXPECT_TRUE(RecordsSend(saved, "\"shipping_order_id\":\"61004\"")) << saved.json;
        EXPECT_TRUE(RecordsSend(saved, "卸货加班费")) << saved.json;
        // Only the expense goes: the waybill's summary stays on the screen.
        EXPECT_FALSE(RecordsSend(saved, "\"consignor_name\"")) << saved.json;
        w.Click("退出", form);
    });
}

} // namespace waybill_fee_records_walk
