// A finance clerk writes a waybill's 到付 off on 运单核销, and a transfer statement's payable off in
// its editor, and finds each write-off on 核销记录 with the document, the fee, the amount and the
// payment; voided there, 运单核销 shows the freight open again and the statement is open again.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWriteOffLists.h"
#include "tests/support/StoreStatements.h"
#include "tests/support/StoreWriteOffRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace write_off_record_of_list_walk
{

// The 到付已核 cell of the waybill's row, the bar at the grid's foot bringing the column into view;
// no spot when the cell shows no figure.
Spot CollectWrittenOff(Walkthrough& w, HWND grid, const std::string& waybill)
{
    const int top = w.Rows(grid)[RowOf(w, grid, waybill)].top;
    const RECT area = WindowRectOf(w, grid);
    const int y = area.bottom - 8;
    int x = area.left + 16 + 12;
    const auto inView = [&] {
        const Spot head = w.Find("到付已核", grid);
        return head && head.box.right <= area.right - 16;
    };
    for (int step = 0; step < 30 && !inView(); ++step, x += 40)
        w.Drag(POINT{x, y}, POINT{x + 40, y});
    return CellUnder(w, grid, RowDrawnAt(w, grid, top), "到付已核");
}

// Shows: a 到付 written off on 运单核销 is a record of 核销记录, and voided there it is open again
TEST(WriteOffRecordOfListWalk, ACollectFreightWrittenOffOnTheListIsOnTheRecordsPageAndVoidedThereOpenAgain)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "运单核销");
        HWND waybills = w.Grid("HZ2612100021");
        ASSERT_NE(waybills, nullptr);
        const POINT at = w.Rows(waybills)[RowOf(w, waybills, "HZ2612110022")].cells.back().Centre();
        w.ClickAt(at);
        w.ClickAt(at, platform::test::MouseButton::Right);
        w.ChooseMenuItem("√  到付核销");
        HWND dialog = w.Root(w.Expect("核销金额:").window);
        // The waybill and the amount still open come with the form's reply: a save before them
        // has no amount to book and is refused.
        w.Expect("HZ2612110022", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/insertRZSOrderVerification");
        EXPECT_NE(booked.json.find(R"("amount":"480")"), std::string::npos) << booked.json;
        w.ExpectGone("核销金额:");

        // 核销记录 lists it after the records of the days before: the waybill, 到付, 480.00 in, 现金.
        OpenFarTile(w, "核销记录");
        const HWND records = w.Grid("HX2612010002");
        ASSERT_NE(records, nullptr);
        w.ExpectRows(records, 9);
        const size_t row = RowOf(w, records, "HZ2612110022");
        for (const char* shown : {"运单", "到付", "480", "现金", "义乌小商品贸易中心"})
            w.ExpectInRow(records, row, shown);
        ExpectIdle(w, records);
        w.SavePng(w.Root(records), "write-off-record-of-the-waybill-list");

        // 作废 on it, after the question: the service is sent that record and no other.
        const auto made =
            w.Service().RecordStore().Query(kWriteOffRecordRecords, {{"bill_number", {"HZ2612110022"}}});
        ASSERT_EQ(made.size(), 1u);
        w.ClickAt(w.Rows(records)[row].cells.back().Centre());
        w.MarkCalls();
        w.Click("作废", w.Root(records));
        const HWND ask = w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window);
        w.Click("是", ask);
        const FakeCall voided = w.ExpectCall("/api/invalidRZVerification");
        EXPECT_NE(voided.json.find(R"("id":")" + made.front().at("id") + "\""), std::string::npos)
            << voided.json;
        EXPECT_EQ(voided.json.find(R"("id":"91001")"), std::string::npos) << voided.json;

        // Back on 运单核销, queried again, the 到付 is open: nothing of it written off.
        OpenFarTile(w, "运单核销");
        waybills = w.Grid("HZ2612100021");
        ASSERT_NE(waybills, nullptr);
        w.MarkCalls();
        w.Click("查询", w.Root(waybills));
        (void)w.ExpectCall("/api/queryRZSOrder");
        ExpectIdle(w, waybills);
        const Spot done = CollectWrittenOff(w, waybills, "HZ2612110022");
        w.SavePng(w.Root(waybills), "write-off-record-voided-waybill-open");
        // The grid leaves a zero blank: nothing written off shows no figure under 到付已核.
        EXPECT_FALSE(done) << platform::GbkToUtf8String(done.text);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "61302", "v_collect"), "0.00");
    });
}

// Shows: a transfer statement's 核销 is a record of 核销记录, and voided there the statement is open again
TEST(WriteOffRecordOfListWalk, AStatementsWriteOffIsOnTheRecordsPageAndVoidedThereOpenAgain)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "外包对账");
        const HWND statements = w.Grid("ZD26121009");
        ASSERT_NE(statements, nullptr);
        ExpectIdle(w, statements);
        w.ClickAt(w.Rows(statements)[RowOf(w, statements, "ZD26121009")].cells.back().Centre());
        w.Click("查看");
        const HWND editor = w.ExpectWindow("供应商对账单【ZD26121009】");
        w.MarkCalls();
        w.Click("核销", editor);
        const HWND writeOff = w.ExpectWindow("【中转对账】费用核销");
        (void)w.ExpectCall("/api/queryRZTransferOrderStatement");
        w.TypeInto("核销金额:", "60");
        const Spot payment = w.Expect("支付方式:", writeOff);
        w.ChooseFromDropDownAt(writeOff, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "银行转账");
        w.MarkCalls();
        w.Click("保存", writeOff);
        (void)w.ExpectCall("/api/verificationRZTransferOrderStatement");
        StoreStatements books = w.Service().Statements();
        const char* table = "RZ_TRANSFER_ORDER_STATEMENT";
        EXPECT_TRUE(w.WaitUntil([&] { return books.Field(table, "82004", "v_payable") == "110.00"; }));
        if (w.Window("【中转对账】费用核销") != nullptr)
            w.Click("退出", writeOff);
        w.ExpectGone("【中转对账】费用核销");
        w.Click("退出", editor);

        // 核销记录 lists it with the statement's number, 60.00 paid out by bank.
        OpenFarTile(w, "核销记录");
        const HWND records = w.Grid("HX2612010002");
        ASSERT_NE(records, nullptr);
        w.ExpectRows(records, 9);
        const size_t row = RowOf(w, records, "ZD26121009");
        for (const char* shown : {"应付", "60", "支出", "银行转账", "远通快运"})
            w.ExpectInRow(records, row, shown);
        ExpectIdle(w, records);
        w.SavePng(w.Root(records), "write-off-record-of-a-statement");

        // Voided there, the statement has its 60.00 open again.
        w.ClickAt(w.Rows(records)[row].cells.back().Centre());
        w.MarkCalls();
        w.Click("作废", w.Root(records));
        w.Click("是", w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window));
        (void)w.ExpectCall("/api/invalidRZVerification");
        EXPECT_TRUE(w.WaitUntil([&] { return books.Field(table, "82004", "v_payable") == "50.00"; }));
        // Its 核销 shows the 50 written off before the day, not the 110 of the voided write-off.
        OpenFarTile(w, "外包对账");
        const HWND again = w.Grid("ZD26121009");
        ASSERT_NE(again, nullptr);
        ExpectIdle(w, again);
        w.ClickAt(w.Rows(again)[RowOf(w, again, "ZD26121009")].cells.back().Centre());
        w.Click("查看");
        const HWND reopened = w.ExpectWindow("供应商对账单【ZD26121009】");
        w.Click("核销", reopened);
        const HWND shown = w.ExpectWindow("【中转对账】费用核销");
        w.Expect("280", shown);
        w.Expect("50", shown);
        EXPECT_FALSE(w.Find("110", shown));
        w.SavePng(shown, "write-off-record-voided-statement-open");
    });
}

} // namespace write_off_record_of_list_walk
