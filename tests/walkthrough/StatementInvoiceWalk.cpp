// 添加到发票 of a waybill statement as a clerk bills it: 客户对账 → a statement opened with 查看,
// two of its waybills ticked, 选择发票 picks the invoice (确定 without a current invoice keeps
// it open, 取消 sends nothing) and the ticked waybills go onto the invoice picked, which the lines
// then show.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace statement_invoice_walk
{

// The "bill_id"s of a request, in order.
std::vector<std::string> BilledWaybills(const FakeCall& call)
{
    std::vector<std::string> ids;
    const std::string key = R"("bill_id":")";
    for (size_t at = call.json.find(key); at != std::string::npos; at = call.json.find(key, at + 1)) {
        const size_t start = at + key.size();
        ids.push_back(call.json.substr(start, call.json.find('"', start) - start));
    }
    return ids;
}

// The statement DZ2026120001 opened from its list; returns its lines grid.
HWND OpenFirstStatement(Walkthrough& w)
{
    w.LogIn();
    OpenNthTile(w, "客户对账", 0);
    const HWND list = w.Grid("对账单号");
    w.ExpectInRow(list, 0, "DZ2026120001");
    ExpectIdle(w, list);
    w.ClickAt(w.Rows(list)[0].cells[4].Centre());
    w.MarkCalls();
    w.Click("查看");
    (void)w.ExpectCall("/api/queryRZSOrderStatementItem");
    w.Expect("YD2026011000");
    const HWND lines = w.Grid("YD2026011000");
    EXPECT_NE(w.Root(lines), w.Root(list));
    ExpectIdle(w, lines);
    return lines;
}

// Shows: with 发票记录, 添加到发票 puts a statement's ticked waybills onto the invoice picked
TEST(StatementInvoiceWalk, TheTickedWaybillsGoOntoTheInvoicePickedForThem)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.Service().GrantRight("rz_invoice_mg");
        const HWND lines = OpenFirstStatement(w);
        const HWND statement = w.Root(lines);

        // Nothing ticked: no picker opens and nothing is asked.
        w.MarkCalls();
        w.Click("添加到发票", statement);
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_FALSE(w.Window("选择发票"));
        EXPECT_TRUE(w.Service().CallsTo("/api/queryRZInvoice").empty());

        // The first and third waybills ticked.
        w.TickRow(lines, 0);
        w.TickRow(lines, 2);
        w.ExpectTicked(lines, 0);
        w.ExpectTicked(lines, 2);
        w.ExpectTicked(lines, 1, false);
        w.Click("添加到发票", statement);
        HWND picker = w.ExpectWindow("选择发票");
        const FakeCall asked = w.ExpectCall("/api/queryRZInvoice");
        EXPECT_NE(asked.json.find(R"("order_id":"61001")"), std::string::npos) << asked.json;
        const HWND invoices = w.Grid("FP33012600001");
        ASSERT_NE(invoices, nullptr);
        w.ExpectRows(invoices, 2);
        w.ExpectInRow(invoices, 1, "FP33012600002");
        w.ExpectInRow(invoices, 1, "2026-12-12");
        w.Expect("发票信息列表:", picker);
        w.SavePng(picker, "statement-invoice-picker");

        // 取消 sends nothing.
        w.Click("取消", picker);
        w.ExpectGone("发票信息列表:");
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZInvoiceItem").empty());

        // Again, and the second invoice picked.
        w.Click("添加到发票", statement);
        picker = w.ExpectWindow("选择发票");
        const HWND again = w.Grid("FP33012600002");
        ASSERT_NE(again, nullptr);
        w.ExpectRows(again, 2);
        // No invoice is current yet: 确定 keeps the picker open and sends nothing.
        w.Click("确定", picker);
        ASSERT_TRUE(w.WaitUntilDone());
        w.Expect("发票信息列表:", picker);
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZInvoiceItem").empty());
        w.ClickAt(w.Rows(again)[1].cells[2].Centre());
        w.MarkCalls();
        w.Click("确定", picker);
        const FakeCall billed = w.ExpectCall("/api/insertRZInvoiceItem");
        EXPECT_NE(billed.json.find(R"("invoice_id":"9702")"), std::string::npos) << billed.json;
        EXPECT_EQ(BilledWaybills(billed), (std::vector<std::string>{"5000", "5002"})) << billed.json;
        w.ExpectGone("发票信息列表:");
        // The lines are asked again and show the two waybills invoiced (已开票 是), the other not.
        (void)w.ExpectCall("/api/queryRZSOrderStatementItem");
        w.ExpectInRow(lines, 0, "是");
        w.ExpectInRow(lines, 2, "是");
        EXPECT_FALSE(w.Rows(lines)[1].Has("是"));
        w.SavePng(statement, "statement-invoice-billed");
    });
}

} // namespace statement_invoice_walk
