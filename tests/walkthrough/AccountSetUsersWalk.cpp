// 账套权限 from 帐套管理 of the 日记账 page: the users granted the head office's account set listed;
// one grant withdrawn after the question. The service keeps what was sent.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace account_set_users_walk
{

// Shows: 帐套管理 → 账套权限 lists an account set's users and withdraws one
TEST(AccountSetUsersWalk, TheUsersOfAnAccountSetAreListedAndOneWithdrawn)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "日记账");
        HWND journal = w.Grid("郑晓明");
        ASSERT_NE(journal, nullptr);
        ExpectIdle(w, journal);
        w.Click("帐套管理", w.Root(journal));
        const HWND manager = w.ExpectWindow("帐套管理");
        HWND sets = w.Grid("2019年旧账套");
        ASSERT_NE(sets, nullptr);
        ExpectIdle(w, sets);
        w.ClickAt(w.Rows(sets)[RowOf(w, sets, "杭州总部账套")].cells[2].Centre());
        w.MarkCalls();
        w.Click("账套权限", manager);
        const HWND rights = w.ExpectWindow("账套权限管理");
        const FakeCall asked = w.ExpectCall("/api/queryRZUserAccountSet");
        EXPECT_NE(asked.json.find(R"("account_set_id":"801")"), std::string::npos) << asked.json;
        HWND grid = w.Grid("zhengxm");
        ASSERT_NE(grid, nullptr);
        // 张伟, whom the set list gave the set, and the two given here.
        w.ExpectRows(grid, 3);
        w.Expect("帐套权限列表:", rights);
        w.SavePng(rights, "account-set-rights");

        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "zhengxm")].cells.back().Centre());
        w.MarkCalls();
        w.Click("删除", rights);
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall removed = w.ExpectCall("/api/deleteRZUserAccountSet");
        EXPECT_NE(removed.json.find(R"("id":"7102")"), std::string::npos) << removed.json;
        w.ExpectGone("zhengxm", rights);
        EXPECT_EQ(AccountSetGrantees(w.Service().RecordStore(), "801"),
                  (std::vector<std::string>{"zhangwei", "demo"}));
        DismissNotice(w, "删除记录成功!");
        w.Click("×", rights);
        w.ExpectGone("账套权限管理");
    });
}

} // namespace account_set_users_walk
