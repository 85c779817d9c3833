// 会计科目: the branch's chart opened from its tile as a tree (children under their parents, an
// item whose parent is gone at the top level); a top-level item and a child of 销售费用 added in
// the editor, each listed at once; a leaf deleted after the question; the chart put back to the
// service's defaults.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeServiceAccountingItems.h"

#include <gtest/gtest.h>

#include <string>

namespace accounting_item_walk
{

bool ChartSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// The row of the grid that shows the text, or -1.
int ChartRowOf(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t index = 0; index < rows.size(); ++index)
        if (rows[index].Has(text))
            return static_cast<int>(index);
    return -1;
}

// The window of the question that shows a text holding the part (long questions wrap).
HWND ChartQuestion(Walkthrough& w, const std::string& part)
{
    HWND question = nullptr;
    if (w.WaitFor([&] {
            for (const Spot& s : w.Texts())
                if (s.text.find(part) != std::string::npos) {
                    question = w.Root(s.window);
                    return true;
                }
            return false;
        }))
        return question;
    ADD_FAILURE() << "no question shows " << platform::GbkToUtf8String(part);
    return nullptr;
}

// Shows: 会计科目 shows the chart as a tree; a top item and a child are added and a leaf deleted
TEST(AccountingItemWalk, TheChartIsListedExtendedPrunedAndReset)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "会计科目");
        (void)w.ExpectCall("/api/queryRZAccountingItem");
        w.Expect("会计科目列表:");
        HWND grid = w.Grid("库存现金");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 9);
        // Parents above their children, whatever order the service listed them in.
        EXPECT_LT(ChartRowOf(w, grid, "银行存款"), ChartRowOf(w, grid, "工商银行"));
        EXPECT_LT(ChartRowOf(w, grid, "工商银行"), ChartRowOf(w, grid, "工行西湖支行"));
        EXPECT_LT(ChartRowOf(w, grid, "销售费用"), ChartRowOf(w, grid, "运输费"));
        EXPECT_GE(ChartRowOf(w, grid, "已停用科目"), 0);
        w.SavePng(w.Root(grid), "accounting-items");

        // A top-level item: four digits and a direction picked from the constants.
        w.Click("添加一级目录", w.Root(grid));
        HWND editor = w.ExpectWindow("添加会计科目");
        w.Expect("科目代码为4位0 - 9的数字，如:2300，不能有重复！", editor);
        w.TypeInto("科目代码:", "6602");
        w.TypeInto("科目名称:", "管理费用");
        const Spot dir = w.Expect("记账方向:", editor);
        // In the list itself: the chart beneath shows 支出 too.
        w.ChooseFromDropDownAt(
            editor, "记账方向:", POINT{dir.box.right + 60, (dir.box.top + dir.box.bottom) / 2}, "支出");
        w.SavePng(editor, "accounting-item-top");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall top = w.ExpectCall("/api/insertRZAccountingItem");
        for (const char* field : {"\"code\":\"6602\"", "\"dir\":\"out\"", "\"parent_code\":\"\"", "管理费用"})
            EXPECT_TRUE(ChartSends(top, field)) << field << "\n" << top.json;
        w.Expect("保存信息成功!");
        (void)w.ExpectCall("/api/queryRZAccountingItem");
        w.Click("退出", editor);
        w.ExpectGone("添加会计科目");
        w.Expect("管理费用", grid);

        // A child of 销售费用: its code begins with the parent's, its direction is the parent's.
        w.Click("销售费用", grid);
        w.Click("添加下级目录", w.Root(grid));
        editor = w.ExpectWindow("添加会计科目");
        w.Expect("科目代码为6位0 - 9的数字，不能有重复！", editor);
        // The code goes on after the parent's code the field starts with.
        const Spot code = w.Expect("6601", editor);
        w.ClickAt(code.Centre());
        w.Key(VK_END);
        w.Type("02");
        w.Expect("660102", editor);
        w.TypeInto("科目名称:", "燃油费");
        w.SavePng(editor, "accounting-item-child");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall child = w.ExpectCall("/api/insertRZAccountingItem");
        for (const char* field :
             {"\"code\":\"660102\"", "\"dir\":\"out\"", "\"parent_code\":\"6601\"", "燃油费"})
            EXPECT_TRUE(ChartSends(child, field)) << field << "\n" << child.json;
        w.Expect("保存信息成功!");
        w.Click("退出", editor);
        w.ExpectGone("添加会计科目");
        w.Expect("燃油费", grid);
        EXPECT_GT(ChartRowOf(w, grid, "燃油费"), ChartRowOf(w, grid, "销售费用"));

        // A leaf goes after the question.
        w.Click("干线运输费", grid);
        w.MarkCalls();
        w.Click("删除", w.Root(grid));
        const HWND ask = ChartQuestion(w, "删除后将不能恢复!");
        w.Click("是", ask);
        const FakeCall removed = w.ExpectCall("/api/deleteRZAccountingItem");
        EXPECT_TRUE(ChartSends(removed, "\"id\":\"9007\"")) << removed.json;
        w.ExpectGone("干线运输费", grid);
        w.ExpectGone("删除记录成功!");
        w.SavePng(w.Root(grid), "accounting-items-changed");
    });
}

// 使用默认: after the question, the service's default chart replaces the branch's.
// Shows: 会计科目's 使用默认 puts the service's default chart back after the question
TEST(AccountingItemWalk, TheChartGoesBackToTheDefaults)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "会计科目");
        HWND grid = w.Grid("库存现金");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 9);
        // The service's default chart, after the question.
        w.MarkCalls();
        w.Click("使用默认", w.Root(grid));
        const HWND reset = ChartQuestion(w, "会计科目以及");
        w.Click("是", reset);
        (void)w.ExpectCall("/api/resetRZAccountingItem");
        w.Expect("一般户", grid);
        w.ExpectGone("已停用科目", grid);
        EXPECT_EQ(AccountingItemsCoded(w.Service().RecordStore(), "660201"), 1);
        w.SavePng(w.Root(grid), "accounting-items-reset");
    });
}

} // namespace accounting_item_walk
