// Cash hand-over sheets: 交账 on the receipt page starts a sheet with the user's waiting receipts,
// the receipt picker adds another's, a fresh row leaves at once, the sheet is saved by its
// receipts, submitted, taken back and invalidated; 收款交接单 lists the sheets, opens a new one
// and a saved one whose own row is removed through the service and which is saved again; the
// receiver closes a waiting sheet with the write-off information and prints it.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceCashChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cash_handover_walk
{

bool Sends(const FakeCall& call, const std::string& gbkField)
{
    return call.json.find(platform::GbkToUtf8String(gbkField)) != std::string::npos;
}

// Clicks the drop-down right of the caption in the window and picks the entry in its list,
// until the box shows it.
void Pick(Walkthrough& w, HWND window, const std::string& caption, const std::string& entry)
{
    const Spot label = w.Expect(caption, window);
    w.ChooseFromDropDownAt(window, caption, POINT{label.box.right + 60, label.Centre().y}, entry);
}

std::string StoredState(Walkthrough& w, const std::string& id, const char* field)
{
    const auto sheet = w.Service().RecordStore().Find(kCashHandOverRecords, id);
    return sheet && sheet->count(field) != 0 ? sheet->at(field) : std::string();
}

// Shows: 收款记录's 交账 starts a 收款交接单; it is saved, submitted, taken back and voided
TEST(CashHandoverWalk, ASheetIsStartedFromTheReceiptPageFilledSavedSubmittedTakenBackAndInvalidated)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "收款记录");
        HWND receipts = w.Grid("SK2612170001");
        ASSERT_NE(receipts, nullptr);
        ExpectIdle(w, receipts);
        w.MarkCalls();
        w.Click("交账", w.Root(receipts));
        const HWND sheet = w.ExpectWindow("收款交接单");
        ASSERT_NE(sheet, nullptr);
        const FakeCall asked = w.ExpectCall("/api/queryRZCash");
        for (const char* part :
             {R"("rz_query_type":"handover")", R"("op":"demo")", R"("cash_status":"waiting")"})
            EXPECT_NE(asked.json.find(part), std::string::npos) << part << " in " << asked.json;
        HWND grid = w.Grid("SK2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 2);
        // 120.00 + 155.00 (the fee setting shows no zeros after the point).
        walk_picture::ExpectBesideCaption(w, sheet, "金额:", "275");
        w.Expect("草稿", sheet);
        Pick(w, sheet, "接收人:", "赵海涛");

        // The picker offers the receipts still to hand over, not those on the sheet.
        w.MarkCalls();
        w.Click("添加", sheet);
        const HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        (void)w.ExpectCall("/api/queryRZCash");
        // (The picker shows each receipt's waybill.)
        w.Expect("HZ2610190015", picker);
        EXPECT_FALSE(w.Find("HZ2612170001", picker));
        w.DoubleClick("HZ2610190015", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        w.ExpectRows(grid, 3);
        walk_picture::ExpectBesideCaption(w, sheet, "金额:", "341.6");
        w.SavePng(sheet, "cash-handover-new");

        // A fresh row leaves at once, without a question or a request.
        w.MarkCalls();
        w.TickRow(grid, RowOf(w, grid, "SK2610200009"));
        w.Click("删除", sheet);
        w.ExpectRows(grid, 2);
        walk_picture::ExpectBesideCaption(w, sheet, "金额:", "275");

        w.Click("保存", sheet);
        const FakeCall saved = w.ExpectCall("/api/insertHandOver");
        for (const char* part :
             {R"("cash_id":"9701")", R"("cash_id":"9702")", R"("recipient":"zhaoht")", R"("amount":"275")"})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << " in " << saved.json;
        // The receipts' own ids are not sent as rows of the sheet.
        EXPECT_EQ(saved.json.find(R"("id":"9701")"), std::string::npos) << saved.json;
        EXPECT_FALSE(w.Find("deleteHandOverDetail"));
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        (void)w.ExpectCall("/api/queryHandOverDetail");
        const std::string id = [&w] {
            for (const auto& stored : w.Service().RecordStore().Query(kCashHandOverRecords, {}))
                if (stored.at("ho_number").rfind("JJ", 0) == 0 && stored.at("id") >= "7401")
                    return stored.at("id");
            return std::string();
        }();
        ASSERT_FALSE(id.empty());
        EXPECT_EQ(HandOverSheetReceipts(w.Service().RecordStore(), id),
                  (std::vector<std::string>{"9701", "9702"}));

        // Submitted, taken back, invalidated: each once, the state shown as the service says.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("交账", sheet);
        (void)w.ExpectCall("/api/submitHandOver");
        w.Expect("待结账", sheet);
        EXPECT_EQ(StoredState(w, id, "handover_status"), "waiting");
        w.MarkCalls();
        w.Click("取消交账", sheet);
        (void)w.ExpectCall("/api/unsubmitHandOver");
        w.Expect("草稿", sheet);
        w.SavePng(sheet, "cash-handover-saved");
        w.MarkCalls();
        w.Click("作废", sheet);
        const HWND ask = w.Root(w.Expect("您确认要作废该条记录吗？").window);
        w.Click("是", ask);
        (void)w.ExpectCall("/api/invalidHandOver");
        EXPECT_TRUE(w.WaitUntil([&] { return StoredState(w, id, "is_invalid") == "1"; }));
        w.ExpectDisabled("交账", sheet);
        w.ExpectDisabled("添加", sheet);
        w.Click("退出", sheet);
        w.ExpectGone("收款交接单");
        EXPECT_EQ(w.Service().CallsTo("/api/submitHandOver").size(), 1U);
    });
}

// Shows: 收款交接单 starts a new sheet and opens a saved one, whose own row 删除 removes at the service
TEST(CashHandoverWalk, TheListOpensANewSheetAndASavedOneWhoseOwnRowIsRemovedThroughTheService)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "收款交接单");
        const FakeCall listed = w.ExpectCall("/api/queryHandOver");
        EXPECT_NE(listed.json.find(R"("shipping_order_state":"waiting")"), std::string::npos) << listed.json;
        HWND list = w.Grid("JJ2612200001");
        ASSERT_NE(list, nullptr);
        const HWND page = w.Root(list);
        ExpectIdle(w, list);
        w.ExpectRows(list, 5);
        w.SavePng(page, "cash-handover-list");

        // 新建 opens a new sheet with the user's receipts.
        w.Click("新建", page);
        HWND sheet = w.ExpectWindow("收款交接单");
        HWND grid = w.Grid("SK2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 2);
        w.Click("退出", sheet);
        w.ExpectGone("SK2612170001");

        // A double click opens demo's draft with its stored amount.
        ExpectIdle(w, list);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(list)[RowOf(w, list, "JJ2612200001")].cells[3].Centre());
        (void)w.ExpectCall("/api/queryHandOverDetail");
        grid = w.Grid("SK2610150005");
        ASSERT_NE(grid, nullptr);
        sheet = w.Root(grid);
        w.ExpectRows(grid, 2);
        walk_picture::ExpectBesideCaption(w, sheet, "金额:", "388.5");
        w.Click("修改", sheet);
        w.TickRow(grid, RowOf(w, grid, "SK2610150005"));
        w.MarkCalls();
        w.Click("删除", sheet);
        const HWND ask = w.Root(w.Expect("    您真的要删除选中的【1条】的记录吗?  删除后将不能恢复!").window);
        w.Click("是", ask);
        const FakeCall removed = w.ExpectCall("/api/deleteHandOverDetail");
        // The sheet's own row, by its id, under the sheet.
        for (const char* part : {R"("id":"7301")", R"("id":"88001")"})
            EXPECT_NE(removed.json.find(part), std::string::npos) << part << " in " << removed.json;
        EXPECT_EQ(removed.json.find(R"("id":"9705")"), std::string::npos) << removed.json;
        w.ExpectRows(grid, 1);
        walk_picture::ExpectBesideCaption(w, sheet, "金额:", "88.5");
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("保存", sheet);
        const FakeCall saved = w.ExpectCall("/api/updateHandOver");
        for (const char* part : {R"("id":"88002")", R"("cash_id":"9706")", R"("amount":"88.5")"})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << " in " << saved.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return HandOverSheetReceipts(w.Service().RecordStore(), "7301") ==
                   std::vector<std::string>{"9706"};
        }));
        w.Click("退出", sheet);
        w.ExpectGone("SK2610180006");
    });
}

// Shows: the receiver closes a waiting 收款交接单 with 结账 and its write-off details, and prints it
TEST(CashHandoverWalk, TheReceiverClosesAWaitingSheetWithTheWriteOffInformationAndPrintsIt)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "收款交接单");
        HWND list = w.Grid("JJ2612220002");
        ASSERT_NE(list, nullptr);
        const HWND page = w.Root(list);
        ExpectIdle(w, list);
        // 林芳's sheet waits for demo: only its receiver may close it.
        w.ClickAt(w.Rows(list)[RowOf(w, list, "JJ2612220002")].cells[3].Centre());
        w.ExpectEnabled("结账", page);
        w.ExpectDisabled("提交", page);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(list)[RowOf(w, list, "JJ2612220002")].cells[3].Centre());
        (void)w.ExpectCall("/api/queryHandOverDetail");
        w.Expect("SK2610180007");
        HWND grid = w.Grid("SK2610180007");
        ASSERT_NE(grid, nullptr);
        const HWND sheet = w.Root(grid);
        walk_picture::ExpectBesideCaption(w, sheet, "金额:", "1200");
        w.MarkCalls();
        w.Click("结账", sheet);
        const HWND form = w.ExpectWindow("输入核销信息");
        ASSERT_NE(form, nullptr);
        w.TypeInto("会计凭证:", "记-1207");
        w.TypeInto("核销备注:", "现金已收");
        w.Click("确定", form);
        w.ExpectGone("输入核销信息");
        const FakeCall closed = w.ExpectCall("/api/closeHandOver");
        for (const char* field : {R"("id":"7302")", "记-1207", "现金已收"})
            EXPECT_TRUE(Sends(closed, field)) << field << "\n" << closed.json;
        w.Expect("已结账", sheet);
        EXPECT_EQ(StoredState(w, "7302", "handover_status"), "done");
        w.ExpectDisabled("结账", sheet);
        EXPECT_EQ(w.Service().CallsTo("/api/closeHandOver").size(), 1U);
        w.SavePng(sheet, "cash-handover-closed");

        // The print: the sheet's number, its rows and the total that is their sum.
        w.Click("打印", sheet);
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        w.Expect("交接单", preview);
        w.SavePng(preview, "cash-handover-print");
        // The sheet's one receipt with its amount, which is the sheet's total (the preview's
        // header cells are painted, not read back as texts: cash-handover-print shows 合计金额 1200).
        w.Expect("SK2610180007", preview);
        w.Expect("1200", preview);
        w.Expect("林芳", preview);
        w.Click("×", preview);
        w.ExpectGone("打印预览");
        w.Click("退出", sheet);
    });
}

} // namespace cash_handover_walk
