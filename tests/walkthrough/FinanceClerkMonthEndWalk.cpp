// A finance clerk's month end by clicks alone: on 收款记录 交账 hands the day's cash receipts over
// on a 收款交接单, which 收款交接单's list then holds waiting for its receiver; on 客户对账 the month's
// statement of 恒达 is agreed (审核, 已对) and written off whole, and the statement agreed last month
// takes its open rest; 查看 shows each as its write-off left it; 开票 records the invoice of the
// month's statement and 发票记录 lists it.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/StatementWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceCashBook.h"
#include "tests/support/FakeServiceInvoices.h"
#include "tests/support/FakeServiceStatementChain.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace finance_clerk_month_end_walk
{

using namespace statement_walk_steps;

// The month's statement of 恒达 (waiting to be agreed, 1237.00 open) and last month's agreed one of
// 华通 with 919.80 still open.
const char* kMonthStatement = "DZ2026120001";
const char* kAgreedStatement = "DZ2026120009";
const char* kInvoiceNumber = "FP33012600009";

std::string Utf8(const std::string& gbk)
{
    return platform::GbkToUtf8String(gbk);
}

void ExpectSent(const FakeCall& call, const std::vector<std::string>& parts)
{
    for (const std::string& part : parts)
        EXPECT_NE(call.json.find(part), std::string::npos) << part << " in " << call.json;
}

// Clicks the drop-down right of the caption in the window and picks the entry, opening it again
// when its entries came after it opened.
void Pick(Walkthrough& w, HWND window, const std::string& caption, const std::string& entry, int offset = 60)
{
    const Spot label = w.Expect(caption, window);
    for (int attempt = 0; attempt < 3; ++attempt) {
        w.ClickAt(POINT{label.box.right + offset, (label.box.top + label.box.bottom) / 2});
        EXPECT_TRUE(w.WaitUntilDone());
        if (const Spot shown = w.Find(entry); shown && w.Root(shown.window) != window) {
            w.ClickAt(shown.Centre());
            return;
        }
    }
    ADD_FAILURE() << "no list offers " << Utf8(entry);
}

std::string HeldField(Walkthrough& w, const std::string& id, const char* field)
{
    const std::optional<FakeRecordStore::Record> held = w.Service().RecordStore().Find(kCustomerStatementRecords, id);
    return held && held->count(field) != 0 ? held->at(field) : std::string("(none)");
}

// 开票 on the agreed statement: the invoice of its whole amount to the customer's second title,
// saved once; 发票记录 then lists it beside the statement's earlier invoices.
void InvoiceTheStatement(Walkthrough& w, HWND list)
{
    const HWND page = w.Root(list);
    ClickCellShowing(w, list, kMonthStatement);
    w.MarkCalls();
    w.Click("开票", page);
    const HWND editor = w.ExpectWindow("开票信息");
    (void)w.ExpectCall("/api/queryRZCustomer");
    w.Expect("杭州恒达纺织有限公司", editor);
    w.TypeInto("开票金额:", "1237");
    Pick(w, editor, "发票类型:", "增值税专用发票");
    Pick(w, editor, "发票抬头:", "杭州恒达纺织有限公司萧山分公司", 364);
    w.Expect("91330109MA2KD61E3N", editor);
    w.TypeInto("发票编号:", kInvoiceNumber);
    w.MarkCalls();
    w.Click("保存", editor);
    const FakeCall saved = w.ExpectCall("/api/insertRZInvoice");
    ExpectSent(saved, {R"("order_id":"61001")", R"("order_type":"SST")", R"("inv_amt":"1237")", R"("inv_type":"zp")",
                       R"("tax_code":"91330109MA2KD61E3N")", kInvoiceNumber});
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Click("退出", editor);
    w.ExpectGone("开票信息");

    w.MarkCalls();
    w.Click("发票记录", page);
    const HWND records = w.ExpectWindow("账单开票记录");
    const FakeCall asked = w.ExpectCall("/api/queryRZInvoice");
    ExpectSent(asked, {R"("order_id":"61001")"});
    const HWND recorded = w.Grid(kInvoiceNumber);
    ASSERT_NE(recorded, nullptr);
    w.ExpectInRow(recorded, RowOf(w, recorded, kInvoiceNumber), "1237");
    w.ExpectInRow(recorded, RowOf(w, recorded, kInvoiceNumber), kMonthStatement);
    w.SavePng(records, "finance-month-end-invoices");
    w.Click("×", records);
    w.ExpectGone("账单开票记录");
}

// 收款记录's 交账: the user's waiting receipts on a new 收款交接单 for 赵海涛, saved and handed over;
// returns the sheet's number.
std::string HandTheCashOver(Walkthrough& w)
{
    OpenFarTile(w, "收款记录");
    HWND receipts = w.Grid("SK2612170001");
    EXPECT_NE(receipts, nullptr);
    if (receipts == nullptr)
        return {};
    ExpectIdle(w, receipts);
    w.MarkCalls();
    w.Click("交账", w.Root(receipts));
    const HWND sheet = w.ExpectWindow("收款交接单");
    HWND grid = w.Grid("SK2612170001");
    EXPECT_NE(grid, nullptr);
    if (grid == nullptr)
        return {};
    w.ExpectRows(grid, 2);
    walk_picture::ExpectBesideCaption(w, sheet, "金额:", "275");
    Pick(w, sheet, "接收人:", "赵海涛");
    w.MarkCalls();
    w.Click("保存", sheet);
    const FakeCall saved = w.ExpectCall("/api/insertHandOver");
    ExpectSent(saved, {R"("cash_id":"9701")", R"("cash_id":"9702")", R"("recipient":"zhaoht")", R"("amount":"275")"});
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    ExpectIdle(w, grid);
    w.MarkCalls();
    w.Click("交账", sheet);
    (void)w.ExpectCall("/api/submitHandOver");
    w.Expect("待结账", sheet);
    std::string number;
    for (const auto& stored : CashBookSheets())
        if (CashBookSheetReceipts(stored.at("id")) == std::vector<std::string>{"9701", "9702"})
            number = stored.at("ho_number");
    EXPECT_FALSE(number.empty());
    w.Click("退出", sheet);
    w.ExpectGone("收款交接单");
    return number;
}

// Shows: a finance clerk's month end: statements agreed and written off on 客户对账, the invoice recorded, the cash handed over on a 收款交接单
TEST(FinanceClerkMonthEndWalk, StatementsAreWrittenOffInvoicedAndTheCashHandedOver)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        for (const char* right : {"rz_invoice_mg", "rz_invoice_update"})
            w.Service().GrantRight(right);
        w.LogIn();
        // The cash first: its tiles stand above the statements' in the menu.
        const std::string sheet = HandTheCashOver(w);
        ASSERT_FALSE(sheet.empty());
        // 收款交接单's list holds the sheet, handed over and waiting for its receiver.
        OpenTileAnywhere(w, "收款交接单");
        HWND sheets = w.Grid(sheet);
        ASSERT_NE(sheets, nullptr);
        size_t row = RowOf(w, sheets, sheet);
        w.ExpectInRow(sheets, row, "待结账");
        w.ExpectInRow(sheets, row, "275");
        w.SavePng(w.Root(sheets), "finance-month-end-handed-over");

        HWND list = OpenWaybillStatements(w);
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        // The month's statement: agreed, then written off whole.
        AgreeStatement(w, list, kMonthStatement);
        ExpectSent(WriteOffStatement(w, list, kMonthStatement, "1237", "十二月运费", 1237),
                   {R"("id":"61001")", R"("nv_receivable":"1237")", R"("payment_type":"bank")", Utf8("十二月运费")});
        EXPECT_EQ(HeldField(w, "61001", "v_receivable"), "1237.00");
        EXPECT_EQ(HeldField(w, "61001", "c_v_receivable"), "0.00");
        // Last month's: the open rest written off; the verified part is the whole receivable.
        ExpectSent(WriteOffStatement(w, list, kAgreedStatement, "919.8", "十一月尾款", 1533),
                   {R"("id":"61009")", R"("nv_receivable":"919.8")"});
        EXPECT_EQ(HeldField(w, "61009", "v_receivable"), "1533.00");

        // 查看 reads each as its write-off left it.
        for (const auto& [number, receivable] :
             std::vector<std::pair<const char*, double>>{{kMonthStatement, 1237}, {kAgreedStatement, 1533}}) {
            SCOPED_TRACE(number);
            const HWND statement = ViewStatement(w, list, number);
            ExpectAmountBeside(w, statement, "应收金额:", receivable);
            ExpectAmountBeside(w, statement, "应收已核:", receivable);
            ExpectAmountBeside(w, statement, "应收待核:", 0);
            w.Click("退出", statement);
            w.ExpectGone(std::string("客户对账单【") + number + "】");
        }

        InvoiceTheStatement(w, list);
        ASSERT_FALSE(InvoiceBookInvoices().empty());
        EXPECT_EQ(InvoiceBookInvoices().back().at("order_id"), "61001");
        w.SavePng(w.Root(list), "finance-month-end-statements");
    });
}

} // namespace finance_clerk_month_end_walk
