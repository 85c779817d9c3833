// 账号权限 from 账号管理: the account's data privileges read into their boxes, one more box ticked
// by a click and saved; 网点权限 from 部门管理: what the head office grants Ningbo read, one more fee box
// ticked and saved. The service keeps what was sent.

#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/support/FakeServiceAdminRoles.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/framework/dialog/PrivilegeText.h"

#include <gtest/gtest.h>

#include <string>

namespace admin_privilege_walk
{

// Whether the box beside the caption shows a tick, once what was read had time to arrive.
bool TickedSoon(Walkthrough& w, const std::string& caption, HWND within)
{
    return w.WaitFor([&] { return w.Checked(w.Expect(caption, within)); });
}

// Shows: 账号管理 → 账号权限 saves the rights ticked for an account
TEST(AdminPrivilegeWalk, AnAccountsPrivilegesAreTickedAndSaved)
{
    UseWalkScreen(1700, 1000);
    Walkthrough walk;
    // The company's administrator, whose privileges dialog holds the options of every module.
    walk.Run([](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        w.MarkCalls();
        OpenFarTile(w, "账号管理");
        (void)w.ExpectCall("/api/queryAccount");
        HWND accounts = w.Grid("zhangwei");
        ASSERT_NE(accounts, nullptr);
        ExpectIdle(w, accounts);
        FleetClickRow(w, accounts, "wangqiang");
        w.MarkCalls();
        w.Click("账号权限");
        HWND account = w.Root(w.Expect("账号权限设置").window);
        const FakeCall read = w.ExpectCall("/api/queryAccount");
        EXPECT_NE(read.json.find(R"("username":"wangqiang")"), std::string::npos) << read.json;
        // The dispatcher may not switch branch and sees only his own drayage orders.
        EXPECT_TRUE(TickedSoon(w, "不允许切换网点", account));
        EXPECT_TRUE(w.Checked(w.Expect("只看自己的短驳单", account)));
        EXPECT_FALSE(w.Checked(w.Expect("只看自己开的运单", account)));
        w.Click("只看自己开的运单", account);
        EXPECT_TRUE(TickedSoon(w, "只看自己开的运单", account));
        w.SavePng(account, "account-privileges");
        w.MarkCalls();
        w.Click("保存", account);
        const FakeCall saved = w.ExpectCall("/api/setUserPrivilege");
        EXPECT_NE(saved.json.find(R"("username":"wangqiang")"), std::string::npos) << saved.json;
        const uint32_t kept =
            PrivilegeMaskFromText(StoredAccountField(w.Service().RecordStore(), "wangqiang", "privileges"));
        // The new box and those read, the bit without a box among them.
        EXPECT_EQ(kept, 0x2u | 0x10u | 0x100000u | 0x400u | 0x80000000u);
        DismissNotice(w, "保存信息成功!");
        w.Click("退出", account);
        w.ExpectGone("账号权限设置");
    });
}

// Shows: 部门管理 → 网点权限 saves what one branch may see of another
TEST(AdminPrivilegeWalk, WhatABranchGrantsAnotherIsTickedAndSaved)
{
    UseWalkScreen(1700, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        OpenFarTile(w, "部门管理");
        HWND branches = w.Grid("宁波北仑网点");
        ASSERT_NE(branches, nullptr);
        ExpectIdle(w, branches);
        FleetClickRow(w, branches, "宁波北仑网点");
        w.MarkCalls();
        w.Click("网点权限");
        HWND grant = w.Root(w.Expect("网点权限设置").window);
        const FakeCall asked = w.ExpectCall("/api/queryDepartmentPrivileges");
        EXPECT_NE(asked.json.find(R"("dest_id":"15")"), std::string::npos) << asked.json;
        EXPECT_TRUE(TickedSoon(w, "让改运单", grant));
        EXPECT_TRUE(w.Checked(w.Expect("让看运单发货人信息", grant)));
        EXPECT_FALSE(w.Checked(w.Expect("让看大车费用信息", grant)));
        w.Click("让看大车费用信息", grant);
        EXPECT_TRUE(TickedSoon(w, "让看大车费用信息", grant));
        w.SavePng(grant, "branch-privileges");
        w.MarkCalls();
        w.Click("保存", grant);
        const FakeCall granted = w.ExpectCall("/api/updateDepartmentPrivileges");
        EXPECT_NE(granted.json.find(R"("dest_id":"15","department_id":"7")"), std::string::npos)
            << granted.json;
        EXPECT_EQ(PrivilegeMaskFromText(BranchGrantText(w.Service().RecordStore(), "7", "15")),
                  0x1u | 0x2u | 0x4u | 0x10000000u);
    });
}

} // namespace admin_privilege_walk
