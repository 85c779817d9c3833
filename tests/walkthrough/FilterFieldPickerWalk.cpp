// 客户账单 → 筛选器 → 新建 → 添加 with the picker's list narrowed by its 名称 filter: fields ticked
// before the filter hid them are not handed back, only the ticked rows still shown are; the
// editor's picture keeps its buttons clear and every text inside the window; F2 stores nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace filter_picker_walk
{

// Shows: 筛选器's field picker narrows by 名称; only the ticked fields still shown become conditions
TEST(FilterFieldPickerWalk, OnlyTheTickedFieldsTheFilterStillShowsBecomeConditionRows)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "客户账单");
        w.ExpectCall("/api/queryCustomerBill");
        HWND bills = w.Grid("ZD202612001");
        ASSERT_NE(bills, nullptr);
        ExpectIdle(w, bills);

        w.Click("筛选器");
        w.ChooseMenuItem("√  新建");
        const HWND editor = w.ExpectWindow("查询");
        w.TypeInto("名称:", "月结费用");

        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择表字段");
        HWND fields = w.Grid("fee_name");
        ASSERT_NE(fields, nullptr);
        for (const char* code : {"is_reconciled", "rate", "fee_name"})
            w.TickRow(fields, RowOf(w, fields, code));

        // The filter box under 名称 sits on the line of the 清除 button.
        const Spot clear = w.Expect("清除", picker);
        const Spot nameHeader = w.Expect("名称", picker);
        w.ClickAt(POINT{nameHeader.Centre().x, clear.Centre().y});
        w.Type("费用");
        w.ExpectGone("is_reconciled", picker);
        w.ExpectGone("rate", picker);
        // Still shown and still ticked; one more ticked among the narrowed rows.
        w.ExpectTicked(fields, RowOf(w, fields, "fee_name"));
        w.TickRow(fields, RowOf(w, fields, "fee_code"));
        for (const GridRow& row : w.Rows(fields))
            EXPECT_FALSE(row.Has("billing_date")) << "a row without 费用 in its name is shown";
        w.SavePng(picker, "query-filter-picker-narrowed");
        w.MarkCalls();
        w.Click("确定", picker);
        w.ExpectGone("表字段列表:");

        // The two shown ticked fields, in row order; the hidden ones are not there.
        const Spot code = w.Expect("费用代码:", editor);
        const Spot name = w.Expect("费用名称:", editor);
        EXPECT_GT(name.box.top, code.box.top);
        EXPECT_FALSE(w.Find("对账:", editor));
        EXPECT_FALSE(w.Find("费率:", editor));
        // The picker works from the table definitions alone.
        for (const FakeCall& call : w.Service().Calls())
            EXPECT_EQ(call.path.find("QueryTemp"), std::string::npos) << call.path;

        walk_picture::ExpectButtonClear(w, editor, "添加");
        walk_picture::ExpectButtonClear(w, editor, "保存");
        walk_picture::ExpectBesideCaption(w, editor, "名称:", "月结费用");
        walk_picture::ExpectTextsInside(w, editor);
        const Spot save = w.Expect("保存", editor);
        EXPECT_GT(save.box.top, name.box.bottom);
        w.SavePng(editor, "query-filter-editor-narrowed");

        // F2, the save key, stores nothing either and leaves the rows as they are.
        w.MarkCalls();
        w.Key(VK_F1 + 1); // F2
        w.Expect("费用代码:", editor);
        w.Expect("费用名称:", editor);
        for (const FakeCall& call : w.Service().Calls())
            EXPECT_EQ(call.path.find("QueryTemp"), std::string::npos) << call.path;
        w.Key(VK_ESCAPE);
    });
}

} // namespace filter_picker_walk
