// The statement lists' own commands as an accountant moves statements through their month:
// on 大车对账 已对, 取消已对, 取消审核 and 作废 post the ticked statement and the list shows its
// new state; on 中转对账 核销, 结清 and 取消结清 open the statement write-off for the current row
// and book the amount, the close and the reopening once each.

#include "tests/support/StoreStatements.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace transport_statement_list_actions_walk
{

constexpr const char* kTruck = "RZ_TRANSPORT_ORDER_STATEMENT";
constexpr const char* kTransfer = "RZ_TRANSFER_ORDER_STATEMENT";

bool SendsId(const FakeCall& call, const std::string& id)
{
    return call.json.find(R"("id":")" + id + "\"") != std::string::npos;
}

// Ticks the statement's row, runs the command and unticks the row again; returns the request.
FakeCall RunOnTicked(Walkthrough& w, HWND grid, const std::string& number, const std::string& command,
                     const std::string& path, const std::string& question = std::string())
{
    ExpectIdle(w, grid);
    w.TickRow(grid, RowOf(w, grid, number));
    w.ExpectTicked(grid, RowOf(w, grid, number));
    w.MarkCalls();
    w.Click(command, w.Root(grid));
    if (!question.empty()) {
        const Spot asked = w.Expect(question);
        w.Click("是", w.Root(asked.window));
        w.ExpectGone(question);
    }
    const FakeCall call = w.ExpectCall(path);
    ExpectIdle(w, grid);
    w.TickRow(grid, RowOf(w, grid, number));
    w.ExpectTicked(grid, RowOf(w, grid, number), false);
    return call;
}

// 支付方式 银行转账: the arrow at the right end of the box beside its caption, then the entry.
void PayByBank(Walkthrough& w, HWND dialog)
{
    const Spot payment = w.Expect("支付方式:", dialog);
    w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                           "银行转账");
}

// Makes the statement's row the current one, as a click on its last cell does.
void ChooseRow(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
}

// Shows: 大车对账's 已对, 取消已对, 取消审核 and 作废 move the ticked statement; the list follows
TEST(TransportStatementListActionsWalk, StateCommandsPostTheTickedStatementAndTheListShowsItsNewState)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "大车对账");
        w.Expect("DC26121002");
        const HWND grid = w.Grid("DC26121002");
        StoreStatements book = w.Service().Statements();

        // 已对: the verified statement is done.
        const FakeCall done =
            RunOnTicked(w, grid, "DC26121002", "已对", "/api/doneRZTransportOrderStatement");
        EXPECT_TRUE(SendsId(done, "81002")) << done.json;
        EXPECT_EQ(book.Field(kTruck, "81002", "statement_state"), "done");
        w.ExpectInRow(grid, RowOf(w, grid, "DC26121002"), "已对账");

        // 取消已对 takes the done statement back to verified, 取消审核 then to waiting.
        const FakeCall undone =
            RunOnTicked(w, grid, "DC26121003", "取消已对", "/api/undoneRZTransportOrderStatement");
        EXPECT_TRUE(SendsId(undone, "81003")) << undone.json;
        EXPECT_FALSE(SendsId(undone, "81002")) << undone.json;
        w.ExpectInRow(grid, RowOf(w, grid, "DC26121003"), "已审核");
        const FakeCall unverified =
            RunOnTicked(w, grid, "DC26121003", "取消审核", "/api/unverifyRZTransportOrderStatement");
        EXPECT_TRUE(SendsId(unverified, "81003")) << unverified.json;
        EXPECT_EQ(book.Field(kTruck, "81003", "statement_state"), "waiting");
        w.ExpectInRow(grid, RowOf(w, grid, "DC26121003"), "待审核");

        // 作废 asks first and then invalidates the waiting statement.
        const FakeCall invalid =
            RunOnTicked(w, grid, "DC26121001", "作废", "/api/invalidRZTransportOrderStatement",
                        "您确认要【作废】所选的1条记录吗？");
        EXPECT_TRUE(SendsId(invalid, "81001")) << invalid.json;
        EXPECT_EQ(book.Field(kTruck, "81001", "is_invalid"), "1");
        w.SavePng(w.Root(grid), "truck-list-after-state-commands");
    });
}

// Shows: 中转对账's 核销, 结清 and 取消结清 go through the write-off of the current row
TEST(TransportStatementListActionsWalk,
     WriteOffClosingAndReopeningGoThroughTheStatementWriteOffOfTheCurrentRow)
{
    Walkthrough walk(1600, 900);
    // The page of every carrier, where both the outsourced and the own stations' statements show.
    walk.Service().WithholdRight("rz_transfer_order_out_statement_mg");
    walk.Service().WithholdRight("rz_transfer_order_self_statement_mg");
    walk.Service().GrantRight("rz_transfer_order_statement_mg");
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "中转对账");
        w.Expect("ZD26121009");
        const HWND grid = w.Grid("ZD26121009");
        StoreStatements book = w.Service().Statements();

        // 核销 on the done statement: its payable 到付 260 and 增款 20, of which 50 is written off.
        ChooseRow(w, grid, "ZD26121009");
        w.MarkCalls();
        w.Click("核销", w.Root(grid));
        const HWND writeOff = w.ExpectWindow("【中转对账】费用核销");
        const FakeCall read = w.ExpectCall("/api/queryRZTransferOrderStatement");
        EXPECT_TRUE(SendsId(read, "82004")) << read.json;
        w.Expect("ZD26121009", writeOff);
        w.Expect("280", writeOff);
        w.Expect("50", writeOff);
        w.TypeInto("核销金额:", "120.5");
        PayByBank(w, writeOff);
        w.SavePng(writeOff, "transfer-list-write-off");
        w.MarkCalls();
        w.Click("保存", writeOff);
        const FakeCall booked = w.ExpectCall("/api/verificationRZTransferOrderStatement");
        EXPECT_TRUE(SendsId(booked, "82004")) << booked.json;
        EXPECT_NE(booked.json.find(R"("nv_payable":"120.5")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("payment_type":"bank")"), std::string::npos) << booked.json;
        EXPECT_TRUE(w.WaitUntil([&] { return book.Field(kTransfer, "82004", "v_payable") == "170.50"; }));
        if (w.Window("【中转对账】费用核销") != nullptr)
            w.Click("退出", writeOff);
        w.ExpectGone("【中转对账】费用核销");

        // 结清 with a remark closes the same statement.
        ChooseRow(w, grid, "ZD26121009");
        w.Click("结清", w.Root(grid));
        const HWND closing = w.ExpectWindow("【中转对账】整单结清");
        w.Expect("对账单【整单】结清", closing);
        w.TypeInto("结清备注:", "12月运费已付清");
        w.MarkCalls();
        w.Click("保存", closing);
        const FakeCall closed = w.ExpectCall("/api/closeRZTransferOrderStatement");
        EXPECT_TRUE(SendsId(closed, "82004")) << closed.json;
        EXPECT_NE(closed.json.find(platform::GbkToUtf8String("12月运费已付清")), std::string::npos)
            << closed.json;
        EXPECT_TRUE(w.WaitUntil([&] { return book.Field(kTransfer, "82004", "is_closed") == "1"; }));
        if (w.Window("【中转对账】整单结清") != nullptr)
            w.Click("退出", closing);
        w.ExpectGone("【中转对账】整单结清");

        // 取消结清 reopens the closed statement of the own station.
        ChooseRow(w, grid, "ZD26121010");
        w.Click("取消结清", w.Root(grid));
        const HWND reopening = w.ExpectWindow("【中转对账】取消结清");
        w.Expect("对账单【取消】结清", reopening);
        w.MarkCalls();
        w.Click("保存", reopening);
        const FakeCall reopened = w.ExpectCall("/api/uncloseRZTransferOrderStatement");
        EXPECT_TRUE(SendsId(reopened, "82005")) << reopened.json;
        EXPECT_TRUE(w.WaitUntil([&] { return book.Field(kTransfer, "82005", "is_closed") == "0"; }));
        if (w.Window("【中转对账】取消结清") != nullptr)
            w.Click("退出", reopening);
        w.ExpectGone("【中转对账】取消结清");
        EXPECT_EQ(book.Field(kTransfer, "82004", "is_closed"), "1");
        w.SavePng(w.Root(grid), "transfer-list-after-write-off");
    });
}

} // namespace transport_statement_list_actions_walk
