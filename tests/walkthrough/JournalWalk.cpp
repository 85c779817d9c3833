// 日记账: the vouchers of the period listed from their tile with the 记账金额 band split into
// 收入 and 支出 and the period's balances in the page bar; a new voucher entered with its
// account set, accounting item, counterpart and amount, then saved once; a stored voucher opened
// by a double click, read-only until 修改; 作废 over ticked vouchers sends only the open ones.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/FakeServiceJournals.h"

#include <gtest/gtest.h>

#include <string>

namespace journal_walk
{

bool JournalSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 日记账 lists vouchers with the four balances; one is entered, one opened, open ones voided
TEST(JournalWalk, VouchersAreListedWithBalancesEnteredOpenedAndInvalidated)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "日记账");
        (void)w.ExpectCall("/api/queryRZJournal");
        (void)w.ExpectCall("/api/queryRZJournalBalance");
        const Spot caption = w.Expect("记账凭证列表:");
        w.SavePng(w.Root(caption.window), "journal-first");
        HWND grid = w.Grid("郑晓明");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 6);
        w.Expect("收入");
        w.Expect("支出");
        w.Expect("期末余额:");
        const HWND page = w.Root(grid);
        // The balance panel's figures stand beside their captions; the 审核 filter shows its word.
        walk_picture::ExpectBesideCaption(w, page, "期末余额:", "68930");
        walk_picture::ExpectBesideCaption(w, page, "审核:", "全部");
        for (const char* button : {"查询", "清除", "新建", "内部转账"})
            walk_picture::ExpectButtonClear(w, page, button);
        w.SavePng(page, "journal-list");

        // 已核 narrows the list to the verified voucher.
        const Spot verified = w.Expect("审核:", page);
        w.ChooseFromDropDownAt(
            page, "审核:", POINT{verified.box.right + 40, (verified.box.top + verified.box.bottom) / 2},
            "已核");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall narrowed = w.ExpectCall("/api/queryRZJournal");
        EXPECT_TRUE(JournalSends(narrowed, "\"is_verified\":\"1\"")) << narrowed.json;
        w.Expect("上月运费结算", page);
        EXPECT_TRUE(w.WaitFor([&] { return !w.Find("浙A3K821 加油", page); }));
        w.SavePng(page, "journal-verified");
        w.ChooseFromDropDownAt(
            page, "审核:", POINT{verified.box.right + 40, (verified.box.top + verified.box.bottom) / 2},
            "全部");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall all = w.ExpectCall("/api/queryRZJournal");
        EXPECT_FALSE(JournalSends(all, "\"is_verified\":\"1\"")) << all.json;
        w.ExpectRows(grid, 6);

        w.MarkCalls();
        w.Click("新建", w.Root(grid));
        const HWND voucher = w.ExpectWindow("日记账凭证");
        (void)w.ExpectCall("/api/queryRZAccountSet");
        // The account set, the counterpart, the accounting item from the chart and the amount.
        w.ChooseFromDropDown(voucher, "所属帐套:", "杭州总部账套");
        w.Click("选择", voucher);
        const HWND picker = w.Root(w.Expect("会计科目列表:").window);
        w.DoubleClickAt(w.Expect("运输费", picker).Centre());
        w.ExpectGone("会计科目选择");
        w.Expect("支出", voucher);
        w.TypeInto("记账金额", "1500.00");
        w.TypeInto("摘要", "杭州至宁波整车运费");
        w.TypeInto("记账对象:", "郑晓明");
        // A click beside the fields folds the counterpart's list away.
        w.Click("票据张数", voucher);
        w.SavePng(voucher, "journal-voucher-new");
        w.MarkCalls();
        w.Click("保存", voucher);
        const FakeCall saved = w.ExpectCall("/api/insertRZJournal");
        for (const char* field :
             {"\"account_set_id\":\"801\"", "\"amount\":\"1500\"", "\"accounting_item_code\":\"660101\"",
              "\"accounting_dir\":\"out\"", "郑晓明"})
            EXPECT_TRUE(JournalSends(saved, field)) << field << "\n" << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", voucher);
        w.ExpectGone("日记账凭证");
        w.ExpectRows(grid, 7);
        EXPECT_EQ(JournalLedgerRows(w.Service().RecordStore()).size(), 8U);

        // A stored voucher by a double click: read again by its id, read-only until 修改.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "浙A3K821 加油")].cells[3].Centre());
        const HWND stored = w.ExpectWindow("日记账凭证");
        const FakeCall read = w.ExpectCall("/api/queryRZJournal");
        EXPECT_TRUE(JournalSends(read, "\"id\":\"70002\"")) << read.json;
        w.Expect("2350", stored);
        w.SavePng(stored, "journal-voucher-stored");
        w.Click("退出", stored);
        w.ExpectGone("日记账凭证");

        // 作废 over a verified, an open and an invalidated voucher: only the open one goes.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "上月运费结算"));
        w.TickRow(grid, RowOf(w, grid, "浙A3K821 加油"));
        w.TickRow(grid, RowOf(w, grid, "杭甬高速通行费"));
        w.MarkCalls();
        w.Click("作废", w.Root(grid));
        const HWND ask = w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window);
        w.Click("是", ask);
        const FakeCall invalid = w.ExpectCall("/api/invalidRZJournal");
        EXPECT_TRUE(JournalSends(invalid, "\"id\":\"70002\"")) << invalid.json;
        EXPECT_FALSE(JournalSends(invalid, "70001")) << invalid.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return JournalLedgerRow(w.Service().RecordStore(), "70002").at("journal_state") == "invalid";
        }));
    });
}

// 内部转账: money moved from the head office's set to the branch's, each side with an accounting
// item of its own direction; booked once, and 保存 stays off after it.
// Shows: 日记账's 内部转账 moves money between two account sets, booked once
TEST(JournalWalk, MoneyIsMovedBetweenAccountSetsOnce)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "日记账");
        HWND grid = w.Grid("郑晓明");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("内部转账", w.Root(grid));
        const HWND transfer = w.ExpectWindow("内部转账");
        (void)w.ExpectCall("/api/queryRZAccountSet");
        // The page's rows under the dialog name the same account sets.
        w.ChooseFromDropDown(transfer, "转出账套:", "杭州总部账套");
        w.ChooseFromDropDown(transfer, "转入账套:", "宁波分公司账套");
        // The paying side takes an item booked out, the receiving side one booked in.
        const std::vector<Spot> selects = [&] {
            std::vector<Spot> found;
            for (const Spot& spot : w.Texts())
                if (spot.text == "选择" && w.Root(spot.window) == transfer)
                    found.push_back(spot);
            return found;
        }();
        ASSERT_EQ(selects.size(), 2U);
        w.ClickAt(selects[0].Centre());
        HWND picker = w.Root(w.Expect("会计科目列表:").window);
        w.DoubleClickAt(w.Expect("运输费", picker).Centre());
        w.ExpectGone("会计科目列表:");
        w.ClickAt(selects[1].Centre());
        picker = w.Root(w.Expect("会计科目列表:").window);
        w.DoubleClickAt(w.Expect("工商银行", picker).Centre());
        w.ExpectGone("会计科目列表:");
        w.TypeInto("记账金额:", "20000");
        w.SavePng(transfer, "journal-transfer-amount");
        w.TypeInto("摘要:", "总部向宁波分公司拨付周转金");
        w.SavePng(transfer, "journal-transfer");
        w.MarkCalls();
        w.Click("保存", transfer);
        const FakeCall sent = w.ExpectCall("/api/transferRZJournal");
        for (const char* field :
             {"\"account_set_id\":\"801\"", "\"i_account_set_id\":\"802\"",
              "\"accounting_item_code\":\"660101\"", "\"i_accounting_item_code\":\"100201\""})
            EXPECT_TRUE(JournalSends(sent, field)) << field << "\n" << sent.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        EXPECT_TRUE(w.WaitUntil([&w] { return JournalLedgerRows(w.Service().RecordStore()).size() == 9U; }));
        // A second press goes nowhere: the money has moved.
        w.MarkCalls();
        w.Click("保存", transfer);
        EXPECT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(JournalLedgerRows(w.Service().RecordStore()).size(), 9U);
        w.Click("退出", transfer);
        w.ExpectGone("转出账套:");
    });
}

} // namespace journal_walk
