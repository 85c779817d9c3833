// 帐套管理 from the 日记账 page: the branch's account sets listed; a stopped set started again
// after the question; a set in use stopped; a new set entered with its opening balance, which
// the balance mirrors, and saved once.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeServiceAccountSets.h"

#include <gtest/gtest.h>

#include <string>

namespace account_set_walk
{

bool SetSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 日记账 → 帐套管理 starts and stops account sets and enters a new one
TEST(AccountSetWalk, SetsAreStartedStoppedAndEnteredFromTheJournal)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "日记账");
        HWND journal = w.Grid("郑晓明");
        ASSERT_NE(journal, nullptr);
        ExpectIdle(w, journal);
        w.MarkCalls();
        w.Click("帐套管理", w.Root(journal));
        const HWND manager = w.ExpectWindow("帐套管理");
        (void)w.ExpectCall("/api/queryRZAccountSet");
        HWND grid = w.Grid("2019年旧账套");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.ExpectInRow(grid, RowOf(w, grid, "宁波分公司账套"), "ZT002");
        w.SavePng(manager, "account-sets");

        // 启用 of the stopped set, after the question.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "2019年旧账套")].cells[2].Centre());
        w.MarkCalls();
        w.Click("启用", manager);
        const HWND ask = w.Root(w.Expect("您确认要把该帐套【启用】吗？").window);
        w.Click("是", ask);
        const FakeCall enabled = w.ExpectCall("/api/enableRZAccountSet");
        EXPECT_TRUE(SetSends(enabled, "\"id\":\"803\"")) << enabled.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return AccountSetRow(w.Service().RecordStore(), "803").at("is_stoped") == "0"; }));

        // 停用 of a set in use.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "宁波分公司账套")].cells[2].Centre());
        w.MarkCalls();
        w.Click("停用", manager);
        const HWND stop = w.Root(w.Expect("您确认要把该帐套【停用】吗？停用后，日记账将无法保存！").window);
        w.Click("是", stop);
        const FakeCall disabled = w.ExpectCall("/api/disableRZAccountSet");
        EXPECT_TRUE(SetSends(disabled, "\"id\":\"802\"")) << disabled.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return AccountSetRow(w.Service().RecordStore(), "802").at("is_stoped") == "1"; }));

        // 新建: number, name and an opening balance that the balance follows.
        ExpectIdle(w, grid);
        w.Click("新建", manager);
        const HWND editor = w.ExpectWindow("帐套信息");
        w.TypeInto("账簿编号:", "ZT008");
        w.TypeInto("名称:", "建行备用金账户");
        w.TypeInto("期初余额:", "8800.00");
        w.Expect("8800.00", editor);
        w.SavePng(editor, "account-set-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZAccountSet");
        for (const char* field : {"\"number\":\"ZT008\"", "建行备用金账户", "\"init_balance\":8800"})
            EXPECT_TRUE(SetSends(saved, field)) << field << "\n" << saved.json;
        // The list behind follows the reply; the notice of the 停用 above may still be up, so it
        // alone does not show that the new set was answered.
        w.ExpectRows(grid, 4);
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("帐套信息");
        EXPECT_EQ(AccountSetsNumbered(w.Service().RecordStore(), "ZT008"), 1);
        w.SavePng(manager, "account-sets-after");
    });
}

} // namespace account_set_walk
