// 报销类型管理 from the fleet's 报销记录 page: the branch's types listed; a new type named and
// given its accounting item in the chart-of-accounts picker, then saved with the item's code;
// a stored type opened by a double click; a type deleted after the question.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceClaims.h"

#include <gtest/gtest.h>

#include <string>

namespace expense_claim_walk
{

bool ClaimSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 报销记录 → 类型管理 adds an expense type with its accounting item, opens and deletes types
TEST(ExpenseClaimWalk, ExpenseTypesAreAddedWithTheirAccountingItemOpenedAndDeleted)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "报销记录");
        w.Expect("YY2612180001");
        w.MarkCalls();
        w.Click("类型管理");
        const HWND manager = w.ExpectWindow("报销类型管理");
        w.ExpectCall("/api/queryExpenseType");
        HWND grid = w.Grid("过路过桥费");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "维修费"), "660104");
        w.SavePng(manager, "expense-types");

        // 添加: a new type with its accounting item chosen in the chart of accounts.
        w.Click("添加", manager);
        const HWND editor = w.ExpectWindow("新建报销类型");
        w.TypeInto("名称:", "运输杂费");
        w.Click("选择", editor);
        const HWND picker = w.Root(w.Expect("会计科目列表:").window);
        const Spot item = w.Expect("运输费", picker);
        w.DoubleClickAt(item.Centre());
        w.ExpectGone("会计科目选择");
        w.SavePng(editor, "expense-type-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertExpenseType");
        for (const char* field : {"运输杂费", "\"accounting_item_code\":\"660101\"", "\"dir\":\"out\""})
            EXPECT_TRUE(ClaimSends(saved, field)) << field << "\n" << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("新建报销类型");
        w.ExpectRows(grid, 5);

        // A stored type by a double click: read again by its id.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "差旅费")].cells[1].Centre());
        const HWND stored = w.ExpectWindow("新建报销类型");
        const FakeCall read = w.ExpectCall("/api/queryExpenseType");
        EXPECT_TRUE(ClaimSends(read, "\"id\":\"7301\"")) << read.json;
        w.Click("退出", stored);
        w.ExpectGone("新建报销类型");

        // 删除 of a ticked type after the question.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "过路过桥费"));
        w.MarkCalls();
        w.Click("删除", manager);
        AnswerYes(w, "    您真的要删除选中的【1条】的记录吗?  删除后将不能恢复!");
        const FakeCall removed = w.ExpectCall("/api/deleteExpenseType");
        EXPECT_TRUE(ClaimSends(removed, "\"id\":\"7303\"")) << removed.json;
        EXPECT_TRUE(
            w.WaitUntil([&] { return !w.Service().RecordStore().Find(kExpenseTypeRecords, "7303"); }));
    });
}

} // namespace expense_claim_walk
