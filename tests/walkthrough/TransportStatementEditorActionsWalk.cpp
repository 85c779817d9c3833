// The statement editors' own commands as an accountant works a statement: on a waiting truck
// statement 删除 takes a line off at the service and 作废 invalidates it; 按承运商对账 switches a
// new truck statement's parties between drivers and carriers and is remembered; on a done
// transfer statement 核销 books an amount, 核销明细 and 核销记录 list its write-offs; on a
// transfer statement being changed 减货损赔款 takes the damages off the payable that is saved;
// Enter on a line opens its transfer order.

#include "tests/support/StoreStatements.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace transport_statement_editor_actions_walk
{

constexpr const char* kTruck = "RZ_TRANSPORT_ORDER_STATEMENT";
constexpr const char* kTransfer = "RZ_TRANSFER_ORDER_STATEMENT";

bool Sends(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

// The statement of that number opened from the page's list with 查看; returns the editor.
HWND OpenStatement(Walkthrough& w, const std::string& tile, const std::string& number,
                   const std::string& caption)
{
    w.LogIn("finance");
    OpenFarTile(w, tile);
    w.Expect(number);
    const HWND grid = w.Grid(number);
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
    w.Click("查看");
    const HWND editor = w.ExpectWindow(caption);
    w.Expect(caption, editor);
    return editor;
}

// The first text shown that holds the part (a question box draws its text as one piece).
Spot ExpectTextWith(Walkthrough& w, const std::string& part)
{
    Spot found;
    if (!w.WaitFor([&] {
            for (const Spot& spot : w.Texts())
                if (spot.text.find(part) != std::string::npos) {
                    found = spot;
                    return true;
                }
            return false;
        }))
        ADD_FAILURE() << "no text with " << platform::GbkToUtf8String(part);
    return found;
}

// Waits until the check box with this caption shows ticked (or not).
void ExpectTickedBox(Walkthrough& w, HWND editor, const std::string& caption, bool ticked)
{
    (void)w.WaitFor([&] { return w.Checked(w.Find(caption, editor)) == ticked; });
    EXPECT_EQ(w.Checked(w.Find(caption, editor)), ticked) << platform::GbkToUtf8String(caption);
}

// 支付方式 银行转账: the arrow at the right end of the box beside its caption, then the entry.
void PayByBank(Walkthrough& w, HWND dialog)
{
    const Spot payment = w.Expect("支付方式:", dialog);
    w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                           "银行转账");
}

bool OnStatement(Walkthrough& w, const char* kind, const std::string& id, const std::string& key,
                 const std::string& document)
{
    for (const auto& line : w.Service().Statements().Lines(kind, id)) {
        const auto found = line.find(key);
        if (found != line.end() && found->second == document)
            return true;
    }
    return false;
}

// Shows: statement editor: 删除 takes a line off at the service and 作废 voids the statement
TEST(TransportStatementEditorActionsWalk, ALineIsDeletedAtTheServiceAndTheStatementInvalidated)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND editor = OpenStatement(w, "大车对账", "DC26121001", "大车对账单【DC26121001】");
        const HWND lines = w.Grid("YS261210202");
        // The statement's two transport orders, a line each.
        w.ExpectRows(lines, 2);
        EXPECT_NE(RowOf(w, lines, "YS261210101"), RowOf(w, lines, "YS261210202"));
        ExpectIdle(w, lines);
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "YS261210202")].cells.back().Centre());
        w.MarkCalls();
        w.Click("删除", editor);
        const Spot asked = ExpectTextWith(w, "您真的要删除单号为【YS261210202】的记录吗?");
        EXPECT_NE(asked.text.find("删除后将不能恢复!"), std::string::npos)
            << platform::GbkToUtf8String(asked.text);
        w.Click("是", w.Root(asked.window));
        const FakeCall deleted = w.ExpectCall("/api/deleteRZTransportOrderStatementItem");
        EXPECT_NE(deleted.json.find(R"("id":")"), std::string::npos) << deleted.json;
        EXPECT_TRUE(
            w.WaitUntil([&] { return !OnStatement(w, kTruck, "81001", "transport_order_id", "71102"); }));
        EXPECT_TRUE(OnStatement(w, kTruck, "81001", "transport_order_id", "71101"));
        w.ExpectGone("YS261210202", editor);
        w.Expect("YS261210101", editor);
        w.SavePng(editor, "truck-editor-line-deleted");

        w.MarkCalls();
        w.Click("作废", editor);
        const Spot confirm = w.Expect("您确认要作废该条记录吗？");
        w.Click("是", w.Root(confirm.window));
        const FakeCall invalid = w.ExpectCall("/api/invalidRZTransportOrderStatement");
        EXPECT_NE(invalid.json.find(R"("id":"81001")"), std::string::npos) << invalid.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return w.Service().Statements().Field(kTruck, "81001", "is_invalid") == "1"; }));
        w.SavePng(editor, "truck-editor-invalidated");
        w.Click("退出", editor);
        w.ExpectGone("大车对账单【DC26121001】");
    });
}

// Shows: statement editor: 按承运商对账 lists carriers instead of drivers and is remembered
TEST(TransportStatementEditorActionsWalk, ByCarrierSwitchesTheNewStatementsPartiesAndIsRemembered)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "大车对账");
        w.Expect("DC26121001");
        w.MarkCalls();
        w.Click("新建");
        HWND editor = w.ExpectWindow("新建大车对账单");
        w.ExpectCall("/api/queryRZTransportOrderDriver");
        const Spot box = w.Expect("按承运商对账", editor);
        EXPECT_FALSE(w.Checked(box));
        w.MarkCalls();
        w.Click("按承运商对账", editor);
        const FakeCall carriers = w.ExpectCall("/api/queryRZTransportOrderCarrier");
        EXPECT_NE(carriers.json.find(R"("department_id")"), std::string::npos) << carriers.json;
        ExpectTickedBox(w, editor, "按承运商对账", true);
        w.SavePng(editor, "truck-new-by-carrier");
        w.Click("退出", editor);
        w.ExpectGone("新建大车对账单");

        // The next new statement starts by carrier; unticking goes back to the drivers.
        w.MarkCalls();
        w.Click("新建");
        editor = w.ExpectWindow("新建大车对账单");
        w.ExpectCall("/api/queryRZTransportOrderCarrier");
        w.Expect("按承运商对账", editor);
        ExpectTickedBox(w, editor, "按承运商对账", true);
        w.MarkCalls();
        w.Click("按承运商对账", editor);
        w.ExpectCall("/api/queryRZTransportOrderDriver");
        w.Click("退出", editor);
        w.ExpectGone("新建大车对账单");
    });
}

// Shows: statement editor: 核销 books an amount of a done statement; 核销明细 and 核销记录 list them
TEST(TransportStatementEditorActionsWalk, ADoneStatementIsWrittenOffAndListsItsWriteOffs)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND editor = OpenStatement(w, "外包对账", "ZD26121009", "供应商对账单【ZD26121009】");
        w.Expect("ZZ261220505", editor);
        w.MarkCalls();
        w.Click("核销", editor);
        const HWND writeOff = w.ExpectWindow("【中转对账】费用核销");
        w.ExpectCall("/api/queryRZTransferOrderStatement");
        // 到付 260 and 增款 20, of which 50 is written off.
        w.Expect("280", writeOff);
        w.Expect("50", writeOff);
        w.TypeInto("核销金额:", "60");
        PayByBank(w, writeOff);
        w.MarkCalls();
        w.Click("保存", writeOff);
        const FakeCall booked = w.ExpectCall("/api/verificationRZTransferOrderStatement");
        EXPECT_NE(booked.json.find(R"("id":"82004")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("nv_payable":"60")"), std::string::npos) << booked.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return w.Service().Statements().Field(kTransfer, "82004", "v_payable") == "110.00"; }));
        if (w.Window("【中转对账】费用核销") != nullptr)
            w.Click("退出", writeOff);
        w.ExpectGone("【中转对账】费用核销");

        for (const char* command : {"核销明细", "核销记录"}) {
            SCOPED_TRACE(command);
            w.MarkCalls();
            w.Click(command, editor);
            const HWND records = w.ExpectWindow("核销明细");
            const FakeCall listed = w.ExpectCall("/api/queryRZVerification");
            EXPECT_NE(listed.json.find(R"("statement_order_id":"82004")"), std::string::npos) << listed.json;
            EXPECT_NE(listed.json.find(R"("order_type":"RZ_TRANSFER_ORDER_STATEMENT")"), std::string::npos)
                << listed.json;
            w.Expect("核销记录列表:", records);
            w.SavePng(records, "transfer-editor-write-off-records");
            w.Click("×", records);
            w.ExpectGone("核销记录列表:");
        }
        w.Click("退出", editor);
    });
}

// Shows: statement editor: 减货损赔款 takes the damages off the payable that is saved
TEST(TransportStatementEditorActionsWalk, DamagesTakenOffThePayableOfAStatementBeingChangedAreSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND editor = OpenStatement(w, "外包对账", "ZD26121006", "供应商对账单【ZD26121006】");
        // 月结 300 + 到付 320 + 月结 450.50 of the three orders; the third lost goods worth 60.
        w.Expect("1070.5", editor);
        // The lines in, so that the damages are taken off the amounts they carry.
        w.Expect("ZZ261220101", editor);
        w.Click("修改", editor);
        w.Click("减货损赔款", editor);
        w.Expect("1010.5", editor);
        w.Expect("应付金额=回付+月结+欠付+到付－赔款", editor);
        w.SavePng(editor, "transfer-editor-damages-taken-off");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZTransferOrderStatement");
        EXPECT_NE(saved.json.find(R"("sub_damage":true)"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("payable":"1010.5)"), std::string::npos) << saved.json;
        EXPECT_TRUE(Sends(saved, R"("transfer_order_id":"75103")")) << saved.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return !w.Service().Statements().Field(kTransfer, "82001", "sub_damage").empty(); }));
        w.Click("退出", editor);
    });
}

// Shows: statement editor: Enter on a line opens its transfer order
TEST(TransportStatementEditorActionsWalk, EnterOnALineOpensItsTransferOrderUnderTheLinesBranch)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND editor = OpenStatement(w, "外包对账", "ZD26121006", "供应商对账单【ZD26121006】");
        const HWND lines = w.Grid("ZZ261220101");
        ExpectIdle(w, lines);
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "ZZ261220101")].cells.back().Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        const FakeCall read = w.ExpectCall("/api/queryRZTransferOrder");
        EXPECT_NE(read.json.find(R"("id":"75101")"), std::string::npos) << read.json;
        EXPECT_NE(read.json.find(R"("department_id":"12")"), std::string::npos) << read.json;
        // The outsourced order under its own number, with its goods and remark.
        const HWND order = w.ExpectWindow("外包单信息【ZZ261220101】");
        EXPECT_NE(order, w.Root(editor));
        w.Expect("服装", order);
        w.Expect("易碎轻放", order);
        w.SavePng(order, "transfer-editor-line-order");
        w.Click("退出", order);
        w.ExpectGone("外包单信息【ZZ261220101】");
        w.Click("退出", editor);
    });
}

} // namespace transport_statement_editor_actions_walk
