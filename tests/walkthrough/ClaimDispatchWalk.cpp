// 报销申请 → 新建 of a dispatch expense (type "派车费用"): the claim shows its dispatch orders below
// the fee lines; 添加 there opens the dispatch picker, whose chosen orders join the claim; 删除 of
// an order only picked here asks and drops it without a request; 保存 sends the claim with the
// dispatch orders it keeps.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace claim_dispatch_walk
{

bool Sends(const FakeCall& call, const std::string& gbk)
{
    return call.json.find(platform::GbkToUtf8String(gbk)) != std::string::npos;
}

// The 添加 or 删除 button lowest in the dialog: the dispatch orders' own, below the lines'.
Spot LowestButton(Walkthrough& w, HWND dialog, const std::string& caption)
{
    std::vector<Spot> found;
    for (const Spot& spot : w.Texts())
        if (w.Root(spot.window) == dialog && spot.text == caption)
            found.push_back(spot);
    EXPECT_EQ(found.size(), 2u) << caption;
    if (found.empty())
        return {};
    return *std::max_element(found.begin(), found.end(),
                             [](const Spot& a, const Spot& b) { return a.box.top < b.box.top; });
}

// Shows: a 派车费用 claim takes dispatch orders from the picker, drops one and is saved with the rest
TEST(ClaimDispatchWalk, ADispatchClaimTakesOrdersFromThePickerDropsOneAndIsSavedWithTheRest)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        // The transport clerk claims the expenses of its dispatches to carriers.
        w.LogIn("tmsclerk");
        w.MarkCalls();
        OpenFarTile(w, "报销申请");
        (void)w.ExpectCall("/api/v1/queryExpense");
        HWND grid = w.Grid("BX2612200001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);

        w.MarkCalls();
        w.Click("新建", w.Root(grid));
        const HWND chooser = w.ExpectWindow("选择报销类型");
        HWND types = w.Grid("派车费用");
        ASSERT_NE(types, nullptr);
        w.ClickAt(w.Rows(types)[RowOf(w, types, "派车费用")].cells.back().Centre());
        w.Click("确定", chooser);
        const HWND editor = w.ExpectWindow("报销信息");
        const FakeCall fees = w.ExpectCall("/api/queryFeeItem");
        EXPECT_TRUE(Sends(fees, "\"expense_type\":\"3\"")) << fees.json;
        w.Expect("派车单列表:", editor);
        HWND lines = w.Grid("装卸费");
        ASSERT_NE(lines, nullptr);

        // 添加 under the dispatch caption: the picker lists the branch's dispatch orders.
        w.ClickAt(LowestButton(w, editor, "添加").Centre());
        const HWND picker = w.ExpectWindow("派车单选择");
        w.MarkCalls();
        w.Click("查询", picker);
        const FakeCall query = w.ExpectCall("/api/v1/tms/dispatch/query");
        EXPECT_TRUE(Sends(query, "\"rz_query_type\":\"operation\"")) << query.json;
        const std::vector<std::string> numbers = {"PC2612150001", "PC2612150002"};
        w.Expect(numbers[1], picker);
        HWND source = w.Grid(numbers[0]);
        ASSERT_NE(source, nullptr);
        for (const std::string& number : numbers)
            w.DoubleClickAt(w.Rows(source)[RowOf(w, source, number)].cells[2].Centre());
        w.SavePng(picker, "claim-dispatch-picker");
        w.Click("确定", picker);
        w.ExpectGone("派车单选择");
        HWND orders = w.Grid(numbers[0]);
        ASSERT_NE(orders, nullptr);
        w.Expect(numbers[1], editor);
        w.ExpectRows(orders, 2);

        // 删除 of an order picked here: asked, dropped, nothing sent.
        w.ClickAt(w.Rows(orders)[RowOf(w, orders, numbers[1])].cells[2].Centre());
        const size_t deletes = w.Service().CallsTo("/api/v1/deleteExpenseOrder").size();
        w.ClickAt(LowestButton(w, editor, "删除").Centre());
        w.Expect("您确认要删除该条派车单吗?");
        w.Click("是", w.Root(w.Expect("是").window));
        w.ExpectRows(orders, 1);
        EXPECT_FALSE(w.Find(numbers[1], editor));
        EXPECT_EQ(w.Service().CallsTo("/api/v1/deleteExpenseOrder").size(), deletes);

        // 保存: the claim with its remaining dispatch order.
        w.TypeInto("标题:", "十二月派车装卸");
        w.SavePng(editor, "claim-dispatch-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/insertExpense");
        EXPECT_TRUE(Sends(saved, "\"expense_type\":\"3\"")) << saved.json;
        EXPECT_TRUE(Sends(saved, "\"bill_type\":\"tms_dispatch\"")) << saved.json;
        EXPECT_TRUE(Sends(saved, "RZ_TMS_DISPATCH")) << saved.json;
        EXPECT_TRUE(Sends(saved, numbers[0])) << saved.json;
        EXPECT_FALSE(Sends(saved, numbers[1])) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Key(VK_ESCAPE);
        w.ExpectGone("报销信息");
    });
}

} // namespace claim_dispatch_walk
