// Cash receipts: 收款登记 on a waybill's row menu takes a receipt against that waybill (its money
// shown, the fee it still owes picked, the account chosen, booked once), 收款账号管理 adds a
// receiving account, 查看收款记录 lists the waybill's receipts; the 收款记录 page lists and
// filters receipts, invalidates a waiting one, deletes an invalidated one and opens a receipt.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceCashChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace cash_receipt_walk
{

bool Sends(const FakeCall& call, const std::string& gbkField)
{
    return call.json.find(platform::GbkToUtf8String(gbkField)) != std::string::npos;
}

// Opens the row menu of the waybill and chooses the entry.
void ChooseRowMenu(Walkthrough& w, HWND grid, const std::string& number, const std::string& entry)
{
    ExpectIdle(w, grid);
    const POINT at = w.Rows(grid)[RowOf(w, grid, number)].cells.front().Centre();
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    w.ChooseMenuItem(entry);
}

// Clicks the drop-down right of the caption in the window and picks the entry.
void Pick(Walkthrough& w, HWND window, const std::string& caption, const std::string& entry)
{
    // In the list itself: the grid beneath shows the same words (现金) before the list opens.
    const Spot label = w.Expect(caption, window);
    w.ChooseFromDropDownAt(window, caption,
                           POINT{label.box.right + 60, (label.box.top + label.box.bottom) / 2}, entry);
}

// Shows: 运单管理's 收款登记 books a cash receipt against the waybill once; 查看收款记录 lists it
TEST(CashReceiptWalk, AReceiptIsTakenAgainstAWaybillOnceAndListedWithItsWaybill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    // The counter clerk, who also keeps the branch's cash accounts.
    walk.Service().GrantRight("cash_account_mg");
    walk.Run([](Walkthrough& w) {
        FakeRecordStore& store = w.Service().RecordStore();
        const size_t booked = store.Query(kCashReceiptRecords, {}).size();
        HWND grid = OpenWaybills(w);
        w.MarkCalls();
        // 丽水山茶油公司's waybill: 435 to collect, none of it received yet.
        ChooseRowMenu(w, grid, "HZ2612170010", "收款登记");
        const HWND editor = w.ExpectWindow("收款信息");
        const FakeCall waybill = w.ExpectCall("/api/queryRZSOrder");
        EXPECT_NE(waybill.json.find(R"("id":"61010")"), std::string::npos) << waybill.json;
        (void)w.ExpectCall("/api/queryCashAccount");
        // The waybill's data stand read-only; its collected freight is the fee still owed.
        w.Expect("丽水山茶油公司", editor);
        w.Expect("435", editor);
        w.Expect("到付", editor);
        w.TypeInto("金额:", "155");
        Pick(w, editor, "支付方式:", "银行转账");
        // The account may be typed as well as picked; its text is what is kept.
        w.TypeInto("收款账户:", "工商银行萧山支行");
        w.TypeInto("备注:", "到付运费转账");
        w.SavePng(editor, "cash-receipt-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZCash");
        for (const char* field : {R"("order_id":"61010")", R"("fee_code":"collect")", R"("amount":"155")",
                                  R"("payment_type":"bank")", "工商银行萧山支行", R"("id":"")"})
            EXPECT_TRUE(Sends(saved, field)) << field << "\n" << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        const auto receipts = store.Query(kCashReceiptRecords, {{"order_id", {"61010"}}});
        ASSERT_EQ(store.Query(kCashReceiptRecords, {}).size(), booked + 1);
        ASSERT_EQ(receipts.size(), 1U);
        EXPECT_EQ(receipts[0].at("amount"), "155.00");
        EXPECT_EQ(receipts[0].at("cash_status"), "waiting");
        // The waybill keeps what was received of its collected freight.
        EXPECT_EQ(store.Find(kWaybillRecords, "61010")->at("cash_collect"), "155.00");
        const std::string number = receipts[0].at("cash_number");

        // A new receiving account, offered at once in the receipt's drop-down.
        w.Click("收款账号管理", editor);
        const HWND accounts = w.ExpectWindow("收款账户管理");
        w.Expect("建设银行滨江支行", accounts);
        w.Click("新建", accounts);
        const HWND prompt = w.Root(w.Expect("请输入收款账户").window);
        w.TypeIntoBox(w.ExpectEditBoxes(prompt, 1).front(), "农业银行义乌支行");
        w.MarkCalls();
        w.Click("确定", prompt);
        const FakeCall added = w.ExpectCall("/api/insertCashAccount");
        EXPECT_TRUE(Sends(added, "农业银行义乌支行")) << added.json;
        w.Expect("农业银行义乌支行", accounts);
        w.SavePng(accounts, "cash-accounts");
        // 删除 takes the current account after its question.
        w.Click("微信收款", accounts);
        w.MarkCalls();
        w.Click("删除", accounts);
        const HWND sure = w.Root(w.Expect("您确认要把该收款账户【删除】吗？删除后，将不能再恢复！").window);
        w.Click("是", sure);
        const FakeCall removed = w.ExpectCall("/api/deleteCashAccount");
        EXPECT_NE(removed.json.find(R"("id":"804")"), std::string::npos) << removed.json;
        EXPECT_TRUE(w.WaitFor([&] { return !w.Find("微信收款", accounts); }));
        w.MarkCalls();
        w.Click("×", accounts);
        w.ExpectGone("收款账户管理");
        (void)w.ExpectCall("/api/queryCashAccount");
        w.Click("退出", editor);
        w.ExpectGone("收款信息");

        // The waybill's receipts: the new one, its first.
        w.MarkCalls();
        ChooseRowMenu(w, grid, "HZ2612170010", "查看收款记录");
        const HWND list = w.ExpectWindow("收款记录");
        const FakeCall asked = w.ExpectCall("/api/queryRZCash");
        EXPECT_NE(asked.json.find(R"("order_id":"61010")"), std::string::npos) << asked.json;
        HWND listed = w.Grid(number);
        ASSERT_NE(listed, nullptr);
        w.ExpectRows(listed, 1);
        w.Expect("到付运费转账", list);
        w.SavePng(list, "cash-receipts-of-waybill");
        w.Click("×", list);
        w.ExpectGone("收款记录:");
    });
}

// Shows: 收款记录 filters receipts, voids a waiting one, deletes a voided one and opens one
TEST(CashReceiptWalk, ThePageFiltersReceiptsInvalidatesAWaitingOneDeletesAnInvalidOneAndOpensOne)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "收款记录");
        (void)w.ExpectCall("/api/queryRZCash");
        HWND grid = w.Grid("SK2612170001");
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 4);
        w.Expect("待交账", page);
        w.SavePng(page, "cash-receipt-page");

        // 支付方式 现金 keeps the two cash receipts.
        Pick(w, page, "支付方式:", "现金");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall narrowed = w.ExpectCall("/api/queryRZCash");
        EXPECT_NE(narrowed.json.find(R"("payment_type":"cash")"), std::string::npos) << narrowed.json;
        EXPECT_TRUE(w.WaitFor([&] { return !w.Find("SK2612180002", page); }));
        w.Expect("SK2612120004", page);
        w.Click("清除", page);
        w.MarkCalls();
        w.Click("查询", page);
        (void)w.ExpectCall("/api/queryRZCash");
        w.ExpectRows(grid, 4);
        ExpectIdle(w, grid);

        // 作废 takes the waiting receipt, not the one already handed over.
        w.TickRow(grid, RowOf(w, grid, "SK2612170001"));
        w.TickRow(grid, RowOf(w, grid, "SK2612100003"));
        w.ExpectEnabled("作废", page);
        w.MarkCalls();
        w.Click("作废", page);
        const HWND ask = w.Root(w.Expect("您确认要【作废】所选的2条记录吗？").window);
        w.Click("是", ask);
        const FakeCall invalid = w.ExpectCall("/api/invalidRZCash");
        EXPECT_NE(invalid.json.find(R"("id":"9701")"), std::string::npos) << invalid.json;
        FakeRecordStore& store = w.Service().RecordStore();
        EXPECT_TRUE(w.WaitUntil([&store] {
            const auto rows = store.Query(kCashReceiptRecords, {});
            return std::any_of(rows.begin(), rows.end(), [](const auto& row) {
                return row.at("id") == "9701" && row.at("is_invalid") == "1";
            });
        }));
        const auto rows = store.Query(kCashReceiptRecords, {});
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& row) {
            return row.at("id") == "9703" && row.at("is_invalid") == "0";
        }));

        // 删除 takes an invalidated receipt.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "SK2612170001"));
        w.TickRow(grid, RowOf(w, grid, "SK2612100003"));
        w.TickRow(grid, RowOf(w, grid, "SK2612120004"));
        w.ExpectEnabled("删除", page);
        w.MarkCalls();
        w.Click("删除", page);
        const HWND sure = w.Root(w.Expect("是").window);
        w.Click("是", sure);
        const FakeCall deleted = w.ExpectCall("/api/deleteRZCash");
        EXPECT_NE(deleted.json.find(R"("id":"9704")"), std::string::npos) << deleted.json;
        EXPECT_TRUE(w.WaitUntil([&store] {
            const auto left = store.Query(kCashReceiptRecords, {});
            return std::none_of(left.begin(), left.end(),
                                [](const auto& row) { return row.at("id") == "9704"; });
        }));

        // 交账 starts a cash hand-over sheet with the user's receipts still to hand over.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("交账", page);
        const HWND sheet = w.ExpectWindow("收款交接单");
        const FakeCall handover = w.ExpectCall("/api/queryRZCash");
        EXPECT_NE(handover.json.find(R"("rz_query_type":"handover")"), std::string::npos) << handover.json;
        w.Expect("SK2612180002", sheet);
        w.Click("退出", sheet);
        w.ExpectGone("收款交接单");

        // A double click opens the receipt, read-only until 修改.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "SK2612180002")].cells[3].Centre());
        const HWND editor = w.ExpectWindow("收款信息");
        const FakeCall read = w.ExpectCall("/api/queryRZCash");
        EXPECT_NE(read.json.find(R"("id":"9702")"), std::string::npos) << read.json;
        w.Expect("工商银行萧山支行", editor);
        w.SavePng(editor, "cash-receipt-stored");
        w.Click("退出", editor);
        w.ExpectGone("收款信息");
    });
}

// The waybill editor's 收款登记 takes a receipt for the waybill it shows, whatever goods line is
// current.
// Shows: the waybill editor's 收款登记 takes a receipt for the waybill it shows
TEST(CashReceiptWalk, TheWaybillEditorTakesAReceiptForItsOwnWaybill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        const HWND waybill = OpenWaybillEditor(w, "HZ2612170001");
        ASSERT_NE(waybill, nullptr);
        w.MarkCalls();
        w.Click("收款登记", waybill);
        const HWND editor = w.ExpectWindow("收款信息");
        const FakeCall asked = w.ExpectCall("/api/queryRZSOrder");
        EXPECT_NE(asked.json.find(R"("id":"61001")"), std::string::npos) << asked.json;
        w.Expect("杭州恒达纺织有限公司", editor);
        w.Click("退出", editor);
        w.ExpectGone("收款信息");
    });
}

} // namespace cash_receipt_walk
