// 自营对账 and 中转对账 as a clerk settles the transfer orders of the own transfer stations and of
// every carrier: each page lists its statements; a statement opens from the list with its lines
// and totals and is saved with the settlement filter hiding its lines; on the whole page a new
// statement takes transfer orders of both kinds and is saved.

#include "tests/support/StoreStatements.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace transfer_statement_pages_walk
{

constexpr const char* kTransfer = "RZ_TRANSFER_ORDER_STATEMENT";

bool Sends(const FakeCall& call, const std::string& gbkField)
{
    return call.json.find(platform::GbkToUtf8String(gbkField)) != std::string::npos;
}

// The choice of 结算情况 with this caption, in the editor.
Spot Choice(Walkthrough& w, HWND editor, const std::string& caption)
{
    const Spot label = w.Expect("结算情况：", editor);
    for (const Spot& spot : w.Texts())
        if (spot.text == caption && spot.box.top >= label.box.top - 8 &&
            spot.box.top <= label.box.bottom + 8 && spot.box.left > label.box.left)
            return spot;
    ADD_FAILURE() << "no choice " << platform::GbkToUtf8String(caption);
    return Spot{};
}

// 全部, 结清, 未结 as "1" for shown chosen and "0" for not.
std::string ChoicesShown(Walkthrough& w, HWND editor)
{
    std::string shown;
    for (const char* caption : {"全部", "结清", "未结"})
        shown += w.Checked(Choice(w, editor, caption)) ? "1" : "0";
    return shown;
}

// Shows: 自营对账 lists its statements; one opens by Enter and saves with the 结清 filter on
TEST(TransferStatementPagesWalk, TheOwnStationsPageListsItsStatementsAndSavesOneWithItsLinesHidden)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "自营对账");
        w.Expect("ZD26121008");
        const FakeCall listed = w.ExpectCall("/api/queryRZTransferOrderStatement");
        EXPECT_NE(listed.json.find(R"("out_type":"self")"), std::string::npos) << listed.json;
        const HWND grid = w.Grid("ZD26121008");
        // The two statements of the own stations over the totals row; no outsourced one.
        EXPECT_EQ(w.Rows(grid).size(), 3U);
        w.Expect("ZD26121010", w.Root(grid));
        w.ExpectGone("ZD26121006", w.Root(grid));
        w.SavePng(w.Root(grid), "transfer-self-list");

        // Enter on the row opens its statement.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "ZD26121008")].cells.back().Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        const HWND editor = w.ExpectWindow("供应商对账单【ZD26121008】");
        // The caption band draws the number once the statement has come.
        w.Expect("供应商对账单【ZD26121008】", editor);
        const FakeCall lines = w.ExpectCall("/api/queryRZTransferOrderStatementItem");
        EXPECT_NE(lines.json.find(R"("transfer_order_statement_id":"82003")"), std::string::npos)
            << lines.json;
        const HWND items = w.Grid("ZZ261220707");
        // The statement's two transfer orders, a line each.
        w.ExpectRows(items, 2);
        EXPECT_NE(RowOf(w, items, "ZZ261220707"), RowOf(w, items, "ZZ261220808"));
        // 月结 220 + 到付 190 + 欠付 25.50 of the two orders.
        w.Expect("435.5", editor);
        EXPECT_EQ(ChoicesShown(w, editor), "100");

        // 结清: none of the lines is settled, so the grid empties; only 结清 shows chosen.
        w.ClickAt(Choice(w, editor, "结清").Centre());
        w.ExpectGone("ZZ261220707", editor);
        EXPECT_EQ(ChoicesShown(w, editor), "010");
        w.SavePng(editor, "transfer-self-settled-filter");

        // 修改, a remark, 保存: the statement keeps both its lines though the filter hides them.
        w.Click("修改", editor);
        w.TypeInto("备注:", "含12月下旬中转");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZTransferOrderStatement");
        for (const char* field :
             {R"("id":"82003")", R"("out_type":"self")", R"("transfer_order_id":"75107")",
              R"("transfer_order_id":"75108")", R"("iseq":"2")", R"("remark":"含12月下旬中转")"})
            EXPECT_TRUE(Sends(saved, field)) << platform::GbkToUtf8String(field) << "\n" << saved.json;
        EXPECT_TRUE(
            w.WaitUntil([&w] { return w.Service().Statements().Lines(kTransfer, "82003").size() == 2; }));
        EXPECT_EQ(w.Service().Statements().Field(kTransfer, "82003", "remark"),
                  platform::GbkToUtf8String("含12月下旬中转"));

        // 全部 brings the lines back; only 全部 shows chosen.
        w.ClickAt(Choice(w, editor, "全部").Centre());
        w.Expect("ZZ261220707", editor);
        EXPECT_EQ(ChoicesShown(w, editor), "100");
        w.SavePng(editor, "transfer-self-saved");
        w.Click("退出", editor);
        w.ExpectGone("供应商对账单【ZD26121008】");
    });
}

// Shows: 中转对账 lists every statement and saves a new one of outsourced and own orders
TEST(TransferStatementPagesWalk, TheWholePageListsEveryStatementAndSavesANewOneOfBothKinds)
{
    Walkthrough walk(1600, 900);
    // A clerk who settles every carrier alike: the menu offers 中转对账 instead of the two pages.
    walk.Service().WithholdRight("rz_transfer_order_out_statement_mg");
    walk.Service().WithholdRight("rz_transfer_order_self_statement_mg");
    walk.Service().GrantRight("rz_transfer_order_statement_mg");
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "中转对账");
        w.Expect("ZD26121006");
        const FakeCall listed = w.ExpectCall("/api/queryRZTransferOrderStatement");
        EXPECT_EQ(listed.json.find("out_type"), std::string::npos) << listed.json;
        const HWND grid = w.Grid("ZD26121006");
        // Every stored statement, outsourced and own (the write-off's agreed ones among them), over
        // the totals row.
        EXPECT_EQ(w.Rows(grid).size(),
                  w.Service().Statements().Ids("RZ_TRANSFER_ORDER_STATEMENT").size() + 1);
        for (const char* number : {"ZD26121007", "ZD26121008", "ZD26121009", "ZD26121010"})
            w.Expect(number, w.Root(grid));
        w.SavePng(w.Root(grid), "transfer-whole-list");

        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建供应商对账单");
        const FakeCall carriers = w.ExpectCall("/api/queryRZTransferOrderCarrier");
        EXPECT_EQ(carriers.json.find("out_type"), std::string::npos) << carriers.json;
        EXPECT_NE(carriers.json.find(R"("is_reconciled":"0")"), std::string::npos) << carriers.json;
        w.MarkCalls();
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择中转单");
        const FakeCall offered = w.ExpectCall("/api/queryRZTransferOrder");
        EXPECT_EQ(offered.json.find(R"("out_type":"outsource")"), std::string::npos) << offered.json;
        // The orders on no statement yet: an outsourced one and one of an own station.
        w.Expect("HZ261217601", picker);
        w.Expect("HZ261217901", picker);
        w.DoubleClick("HZ261217601", picker);
        w.DoubleClick("HZ261217901", picker);
        w.SavePng(picker, "transfer-whole-picker");
        w.Click("确定", picker);
        w.ExpectGone("待选中转单:");
        const HWND lines = w.Grid("ZZ261220606");
        w.ExpectRows(lines, 2);
        // 月结 310 + 月结 350.
        w.Expect("660", editor);
        w.SavePng(editor, "transfer-whole-new-statement");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransferOrderStatement");
        for (const char* field :
             {R"("transfer_order_id":"75106")", R"("transfer_order_id":"75109")", R"("iseq":"2")"})
            EXPECT_NE(saved.json.find(field), std::string::npos) << field << "\n" << saved.json;
        for (const char* kind : {R"("out_type":"outsource")", R"("out_type":"self")"})
            EXPECT_EQ(saved.json.find(kind), std::string::npos) << saved.json;
        w.ExpectWindow("供应商对账单【ZD2612190001】");
        w.Expect("供应商对账单【ZD2612190001】", editor);
        w.Click("退出", editor);
        w.ExpectGone("供应商对账单【ZD2612190001】");
        // The page shows the new statement through the editor's event.
        w.Expect("ZD2612190001");
        w.SavePng(w.Root(grid), "transfer-whole-list-after");
    });
}

} // namespace transfer_statement_pages_walk
