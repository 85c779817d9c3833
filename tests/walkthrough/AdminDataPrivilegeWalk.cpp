// An account's data privileges as the service applies them: the administrator ticks
// 只看自己开的订单 for 张伟 in 账号权限设置 and saves; signed in as 张伟, 订单管理 lists only the
// customer order he made, while the administrator still sees all twelve.

#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/walkthrough/CustomerOrderWalkSteps.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace admin_data_privilege_walk
{

// Shows: an account limited to its own orders sees, once signed in, only the customer orders it made
TEST(AdminDataPrivilegeWalk, AnAccountLimitedToItsOwnOrdersIsListedOnlyThose)
{
    UseWalkScreen(1700, 1000);
    Walkthrough walk;
    // The administrator, who also looks over the customer orders.
    for (const char* right : {"business_mg", "rz_order_mg"})
        walk.Service().GrantRight(right);
    walk.Run([](Walkthrough& w) {
        (void)OpenCustomerOrders(w, "sysadmin");
        OpenFarTile(w, "账号管理");
        HWND accounts = w.Grid("zhangwei");
        ASSERT_NE(accounts, nullptr);
        ExpectIdle(w, accounts);
        FleetClickRow(w, accounts, "zhangwei");
        w.MarkCalls();
        w.Click("账号权限");
        HWND account = w.Root(w.Expect("账号权限设置").window);
        // The ticks come with the account's reply; one made before it would be overwritten.
        (void)w.ExpectCall("/api/queryAccount");
        ASSERT_TRUE(w.WaitUntilDone());
        const Spot own = w.Expect("只看自己开的订单", account);
        EXPECT_FALSE(w.Checked(own));
        w.Click("只看自己开的订单", account);
        EXPECT_TRUE(w.WaitFor([&] { return w.Checked(w.Expect("只看自己开的订单", account)); }));
        w.MarkCalls();
        w.Click("保存", account);
        const FakeCall saved = w.ExpectCall("/api/setUserPrivilege");
        EXPECT_NE(saved.json.find(R"("username":"zhangwei")"), std::string::npos) << saved.json;
        // Bit 0x1 stored byte-reversed.
        EXPECT_EQ(StoredAccountField(w.Service().RecordStore(), "zhangwei", "privileges"), "16777216");
        DismissNotice(w, "保存信息成功!");
        w.Click("退出", account);
        w.ExpectGone("账号权限设置");
    });

    walk.Run([](Walkthrough& w) {
        w.LogIn("zhangwei", "Zw-2026");
        w.MarkCalls();
        w.OpenTile("订单管理");
        (void)w.ExpectCall("/api/queryRZOrder");
        w.Expect("DD26121003");
        HWND grid = w.Grid("DD26121003");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 1);
        EXPECT_FALSE(w.Find("DD26121001"));
        w.SavePng(w.Root(grid), "customer-orders-own-only");
    });
}

} // namespace admin_data_privilege_walk
