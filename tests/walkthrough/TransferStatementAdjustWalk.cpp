// 费用调整 on an outsourced transfer statement as a clerk corrects a carrier's charge: the
// adjustment columns taken into the line grid through 调整界面, 费用调整, an amount and a remark
// typed into a line's cells, 保存调整 sending that line once, and a second 保存调整 without a
// new edit sending nothing.

#include "tests/support/StoreStatements.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace transfer_statement_adjust_walk
{

constexpr const char* kTransfer = "RZ_TRANSFER_ORDER_STATEMENT";
constexpr const char* kAdjustPath = "/api/adjustRZTransferOrderFee";

// The editor's own button of that caption, not a heading of the grid that reads the same.
Spot Button(Walkthrough& w, HWND editor, HWND grid, const std::string& caption)
{
    w.Expect(caption, editor);
    for (const Spot& spot : w.Texts())
        if (spot.text == caption && spot.window != grid && w.Root(spot.window) == editor)
            return spot;
    ADD_FAILURE() << "no button " << platform::GbkToUtf8String(caption);
    return Spot{};
}

// Types into a line's cell in place: the first press makes the line current, the second opens
// the cell's editor.
void TypeIntoCell(Walkthrough& w, HWND grid, const std::string& rowText, const std::string& heading,
                  const std::string& text)
{
    ExpectIdle(w, grid);
    const Spot head = w.Expect(heading, grid);
    const GridRow row = w.Rows(grid)[RowOf(w, grid, rowText)];
    const POINT cell{(head.box.left + head.box.right) / 2, row.top + 8};
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
    w.Key(VK_RETURN);
}

bool Heads(Walkthrough& w, HWND grid, const std::string& heading)
{
    const std::vector<std::string> header = w.Header(grid);
    return std::find(header.begin(), header.end(), heading) != header.end();
}

// Whether a row with the text shows whole, clear of the grid's foot and its scroll bar.
bool ShowsWhole(Walkthrough& w, HWND grid, const std::string& text)
{
    RECT box{};
    w.WaitUntil([&] { return GetWindowRect(grid, &box) != FALSE; });
    for (const GridRow& row : w.Rows(grid))
        if (row.Has(text))
            return row.top + 15 < box.bottom - 18;
    return false;
}

// Shows: 调整界面 adds 费用调整 to a saved statement's lines; 保存调整 sends the amount once
TEST(TransferStatementAdjustWalk, ATypedAdjustmentIsSentOnceForItsSavedLine)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "外包对账");
        w.Expect("ZD26121006");
        const HWND list = w.Grid("ZD26121006");
        ExpectIdle(w, list);
        w.ClickAt(w.Rows(list)[RowOf(w, list, "ZD26121006")].cells.back().Centre());
        w.Click("查看");
        const HWND editor = w.ExpectWindow("供应商对账单【ZD26121006】");
        w.Expect("ZZ261220101", editor);
        const HWND items = w.Grid("ZZ261220101");
        w.ExpectRows(items, 3);
        EXPECT_FALSE(Heads(w, items, "费用调整"));

        // 调整界面: the two adjustment columns go in front of the chosen columns.
        w.Click("调整界面", editor);
        w.ChooseMenuItem("调整界面");
        const HWND chooser = w.Root(w.Expect("已选列表:").window);
        const HWND chosen = w.Grid("中转时间", chooser);
        ASSERT_EQ(w.Root(chosen), chooser);
        w.ClickAt(w.Rows(chosen)[RowOf(w, chosen, "中转时间")].cells[0].Centre());
        // The offered columns are many, listed by their codes: each is brought into sight with
        // the wheel, picked, and taken across with the select picture between the lists.
        w.Expect("department_name", chooser);
        const HWND offered = w.Grid("department_name", chooser);
        ASSERT_EQ(w.Root(offered), chooser);
        const Spot offeredCaption = w.Expect("备选列表:", chooser);
        const POINT over{offeredCaption.box.left + 60, offeredCaption.box.bottom + 200};
        const Spot chosenCaption = w.Expect("已选列表:", chooser);
        const POINT select{chosenCaption.box.left - 30, chosenCaption.Centre().y + 100};
        for (const char* column : {"adjust_fee", "adjust_remark"}) {
            for (int notch = 0; notch < 80 && !ShowsWhole(w, offered, column); ++notch)
                w.Wheel(over, -120);
            for (int notch = 0; notch < 160 && !ShowsWhole(w, offered, column); ++notch)
                w.Wheel(over, 120);
            ASSERT_TRUE(ShowsWhole(w, offered, column)) << column;
            w.ClickAt(w.Rows(offered)[RowOf(w, offered, column)].cells[0].Centre());
            w.SavePng(chooser, std::string("transfer-adjust-picked-") + column);
            w.ClickAt(select);
            w.Expect(column, chosen);
        }
        w.SavePng(chooser, "transfer-adjust-columns");
        w.Click("确定", chooser);
        w.ExpectGone("已选列表:");
        EXPECT_TRUE(Heads(w, items, "费用调整"));
        EXPECT_TRUE(Heads(w, items, "调整备注"));

        // 费用调整, then the first line's amount and remark typed into its cells.
        w.ClickAt(Button(w, editor, items, "费用调整").Centre());
        TypeIntoCell(w, items, "ZZ261220101", "费用调整", "-12.5");
        TypeIntoCell(w, items, "ZZ261220101", "调整备注", "少装一箱");
        w.ExpectInRow(items, RowOf(w, items, "ZZ261220101"), "少装一箱");
        // The payable does not count adjustments: 月结 300 + 到付 320 + 月结 450.50 as before.
        w.Expect("1070.5", editor);
        w.SavePng(editor, "transfer-adjust-typed");
        w.MarkCalls();
        w.ClickAt(Button(w, editor, items, "保存调整").Centre());
        const FakeCall sent = w.ExpectCall(kAdjustPath);
        EXPECT_NE(sent.json.find(R"("transfer_order_id":"75101")"), std::string::npos) << sent.json;
        EXPECT_NE(sent.json.find(R"("adjust_fee":"-12.5)"), std::string::npos) << sent.json;
        EXPECT_NE(sent.json.find(platform::GbkToUtf8String(R"("adjust_remark":"少装一箱")")),
                  std::string::npos)
            << sent.json;
        // Only the edited line goes.
        EXPECT_EQ(sent.json.find(R"("transfer_order_id":"75102")"), std::string::npos) << sent.json;
        EXPECT_EQ(sent.json.find(R"("transfer_order_id":"75103")"), std::string::npos) << sent.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            const auto lines = w.Service().Statements().Lines(kTransfer, "82001");
            return !lines.empty() && lines[0].count("adjust_fee") != 0 &&
                   lines[0].at("adjust_fee").rfind("-12.5", 0) == 0;
        }));

        // Once saved, the marks are gone: a second round without an edit sends nothing.
        w.ClickAt(Button(w, editor, items, "费用调整").Centre());
        w.ClickAt(Button(w, editor, items, "保存调整").Centre());
        w.Expect("1070.5", editor);
        EXPECT_EQ(w.Service().CallsTo(kAdjustPath).size(), 1U);
        w.SavePng(editor, "transfer-adjust-saved");
        w.Click("退出", editor);
        w.ExpectGone("供应商对账单【ZD26121006】");
    });
}

} // namespace transfer_statement_adjust_walk
