// 客户账单 → 筛选器 → 新建: the filter editor on the charge fields. 添加 opens the field picker;
// five ticked fields, one of each kind, give five condition rows below the name, each with its
// operator list; a second 添加 appends below them; 保存 sends nothing; cancelling the picker
// changes nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace query_filter_walk
{

// The spot of a text inside the window; fails when it is not shown.
Spot FilterWalkSpot(Walkthrough& w, HWND window, const std::string& text)
{
    return w.Expect(text, window);
}

// Opens the operator list of a condition row (it starts in the middle of the form, where 保存
// is centred) and chooses an entry that only that kind of field offers.
void ChooseOperator(Walkthrough& w, HWND editor, const Spot& label, const Spot& save, const char* entry)
{
    w.ClickAt(POINT{save.Centre().x + 44, label.Centre().y});
    w.Click(entry);
    w.Expect(entry, editor);
}

// Shows: 客户账单 → 筛选器 → 新建: each ticked field gets a condition row with its operators
TEST(FilterConditionsWalk, FieldsPickedOfEachKindGiveTheirConditionRows)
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
        w.Expect("名称:", editor);
        w.TypeInto("名称:", "十二月仓租");

        // Cancelling the picker adds nothing.
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("选择表字段");
        w.Expect("表字段列表:", picker);
        w.Click("取消", picker);
        w.ExpectGone("表字段列表:");
        w.ExpectGone("费用名称:", editor);

        w.Click("添加", editor);
        picker = w.ExpectWindow("选择表字段");
        HWND fields = w.Grid("fee_name");
        ASSERT_NE(fields, nullptr);
        // Ids are not offered; the captions show as typed.
        for (const GridRow& row : w.Rows(fields))
            EXPECT_FALSE(row.Has("line_id")) << "the id column is offered";
        w.ExpectInRow(fields, RowOf(w, fields, "fee_name"), "费用名称");
        for (const char* code : {"fee_name", "rate", "fee_type", "billing_date", "is_reconciled"})
            w.TickRow(fields, RowOf(w, fields, code));
        w.SavePng(picker, "query-filter-picker");
        w.MarkCalls();
        w.Click("确定", picker);
        w.ExpectGone("表字段列表:");

        // The rows in the picker's order, 38 apart, each with its operators.
        const Spot reconciled = FilterWalkSpot(w, editor, "对账:");
        const Spot billing = FilterWalkSpot(w, editor, "结算日期:");
        const Spot name = FilterWalkSpot(w, editor, "费用名称:");
        const Spot type = FilterWalkSpot(w, editor, "费用类型:");
        const Spot rate = FilterWalkSpot(w, editor, "费率:");
        const int rowStep = billing.box.top - reconciled.box.top;
        EXPECT_GT(rowStep, 20);
        EXPECT_EQ(name.box.top - billing.box.top, rowStep);
        EXPECT_EQ(type.box.top - name.box.top, rowStep);
        EXPECT_EQ(rate.box.top - type.box.top, rowStep);
        const Spot save = FilterWalkSpot(w, editor, "保存");
        EXPECT_GT(save.box.top, rate.box.top);
        ChooseOperator(w, editor, name, save, "开头是");
        ChooseOperator(w, editor, rate, save, "大于");
        ChooseOperator(w, editor, type, save, "不等于");
        ChooseOperator(w, editor, billing, save, "晚于");
        ChooseOperator(w, editor, reconciled, save, "否");
        w.SavePng(editor, "query-filter-editor");

        // 保存 stores nothing yet.
        w.MarkCalls();
        w.Click("保存", editor);
        w.Expect("费用名称:", editor);
        for (const FakeCall& call : w.Service().Calls())
            EXPECT_EQ(call.path.find("QueryTemp"), std::string::npos) << call.path;

        // A second 添加 goes below the last row.
        w.Click("添加", editor);
        picker = w.ExpectWindow("选择表字段");
        fields = w.Grid("fee_name");
        w.TickRow(fields, RowOf(w, fields, "fee_code"));
        w.Click("确定", picker);
        w.ExpectGone("表字段列表:");
        const Spot code = FilterWalkSpot(w, editor, "费用代码:");
        EXPECT_EQ(code.box.top - rate.box.top, rowStep);
        EXPECT_GT(FilterWalkSpot(w, editor, "保存").box.top, code.box.top);
        w.Key(VK_ESCAPE);
    });
}

} // namespace query_filter_walk
