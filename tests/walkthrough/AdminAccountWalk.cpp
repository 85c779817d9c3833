// 账号管理 from the 系统维护 tiles: the stand-in's accounts with the account buttons along the
// list, enabled by the account's kind and state; an account stopped and started again; an employee bound from
// the picker; a new password set (the service receives its digest); a role and an app type chosen; the
// visible branches ticked and saved; a customer's account unbound and bound again; a carrier's account bound;
// a scanner gun unbound.

#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace admin_account_walk
{

void PickAccount(Walkthrough& w, HWND grid, const std::string& user)
{
    ExpectIdle(w, grid);
    FleetClickRow(w, grid, user);
}

// Shows: 账号管理 stops and starts accounts, resets a password, picks a role and ticks the branches
TEST(AdminAccountWalk, AccountsAreStoppedBoundGivenPasswordsRolesAndBranches)
{
    // The fifteen account buttons and the layout buttons share the caption row of a wide screen.
    UseWalkScreen(1920, 1080);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        w.MarkCalls();
        OpenFarTile(w, "账号管理");
        (void)w.ExpectCall("/api/queryAccount");
        w.Expect("zhangwei");
        HWND grid = w.Grid("zhangwei");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.Expect("账号信息列表:");
        for (const char* caption :
             {"绑定员工", "解绑客户", "绑定扫码枪", "修改密码", "修改角色", "部门权限", "账号权限"})
            w.Expect(caption);
        // A stopped customer's account: 启用, the customer's buttons, no carrier's.
        PickAccount(w, grid, "lina");
        EXPECT_TRUE(w.Enabled(w.Expect("启用")));
        EXPECT_FALSE(w.Enabled(w.Expect("停用")));
        EXPECT_TRUE(w.Enabled(w.Expect("解绑客户")));
        EXPECT_FALSE(w.Enabled(w.Expect("绑定承运商")));
        w.SavePng(w.Root(grid), "account-list");
        // The picture: no button covered, the query values beside their captions.
        for (const char* caption : {"绑定员工", "修改密码", "账号权限", "调整界面", "锁定界面", "导出EXCEL"})
            walk_picture::ExpectButtonClear(w, w.Root(grid), caption);
        walk_picture::ExpectTextsInside(w, w.Root(grid));

        // Stopped and started again, without a question.
        PickAccount(w, grid, "zhangwei");
        EXPECT_TRUE(w.Enabled(w.Expect("停用")));
        EXPECT_FALSE(w.Enabled(w.Expect("启用")));
        w.MarkCalls();
        w.Click("停用");
        const FakeCall stopped = w.ExpectCall("/api/disableAccount");
        EXPECT_NE(stopped.json.find(R"({"username":"zhangwei"})"), std::string::npos) << stopped.json;
        DismissNotice(w, "保存信息成功!");
        ExpectIdle(w, grid);
        (void)w.ExpectEnabled("启用");
        w.MarkCalls();
        w.Click("启用");
        (void)w.ExpectCall("/api/enableAccount");
        DismissNotice(w, "保存信息成功!");

        // An employee bound from the picker.
        PickAccount(w, grid, "zhangwei");
        w.Click("绑定员工");
        HWND picker = w.Root(w.Expect("员工信息列表:").window);
        HWND people = w.Grid("何静");
        ASSERT_NE(people, nullptr);
        FleetClickRow(w, people, "何静");
        w.MarkCalls();
        w.Click("确定", picker);
        const FakeCall bound = w.ExpectCall("/api/bindEmployee");
        EXPECT_NE(bound.json.find(R"({"username":"zhangwei","employee_id":"5102"})"), std::string::npos)
            << bound.json;
        DismissNotice(w, "保存信息成功!");
        w.ExpectInRow(grid, RowOf(w, grid, "zhangwei"), "何静");

        // A new password: typed twice, sent as its digest.
        PickAccount(w, grid, "zhangwei");
        w.Click("修改密码");
        HWND password = w.Root(w.Expect("新密码确认:").window);
        w.Expect("重置密码", password);
        w.TypeInto("新密码:", "Hz2026pass");
        w.TypeInto("新密码确认:", "Hz2026pass");
        w.SavePng(password, "account-password");
        w.MarkCalls();
        w.Click("确定", password);
        const FakeCall reset = w.ExpectCall("/api/resetPassword");
        EXPECT_NE(reset.json.find(R"("username":"zhangwei")"), std::string::npos) << reset.json;
        // MD5 of "Hz2026pass", in lower-case hex.
        EXPECT_NE(reset.json.find(R"("password":"fe27d2dc95171dedf963c9fa1dac8f5d")"), std::string::npos)
            << reset.json;
        EXPECT_EQ(reset.json.find("Hz2026pass"), std::string::npos) << reset.json;
        w.ExpectGone("新密码确认:");
        DismissNotice(w, "保存信息成功!");

        // A role chosen from the company's roles.
        PickAccount(w, grid, "zhangwei");
        w.MarkCalls();
        w.Click("修改角色");
        HWND role = w.Root(w.Expect("用户角色").window);
        (void)w.ExpectCall("/api/queryUserRole");
        w.ChooseFromDropDown(role, "角色:", "调度员");
        w.SavePng(role, "account-role");
        w.MarkCalls();
        w.Click("保存", role);
        const FakeCall roleSaved = w.ExpectCall("/api/setRole");
        EXPECT_NE(roleSaved.json.find(R"("user_role_id":"62")"), std::string::npos) << roleSaved.json;
        DismissNotice(w, "保存信息成功!");
        w.Click("退出", role);
        w.ExpectGone("用户角色");
        w.ExpectInRow(grid, RowOf(w, grid, "zhangwei"), "调度员");

        // The app type, loaded with the account and saved.
        PickAccount(w, grid, "zhangwei");
        w.MarkCalls();
        w.Click("APP类型");
        HWND appType = w.Root(w.Expect("修改账号APP类型").window);
        (void)w.ExpectCall("/api/queryAccount");
        w.SavePng(appType, "account-app-type");
        w.ChooseFromDropDown(appType, "APP类型:", "仓储APP");
        w.MarkCalls();
        w.Click("保存", appType);
        const FakeCall typeSaved = w.ExpectCall("/api/setUserType");
        EXPECT_NE(typeSaved.json.find(R"("user_type":"wms")"), std::string::npos) << typeSaved.json;
        DismissNotice(w, "保存信息成功!");
        w.Click("退出", appType);
        w.ExpectGone("修改账号APP类型");
        w.ExpectInRow(grid, RowOf(w, grid, "zhangwei"), "仓储APP");

        // The branches the account may see: its own ticked, one more ticked and saved.
        PickAccount(w, grid, "zhangwei");
        w.MarkCalls();
        w.Click("部门权限");
        HWND branches = w.Root(w.Expect("网点权限设置").window);
        (void)w.ExpectCall("/api/queryAccountRelateDepartment");
        HWND branchGrid = w.Grid("义乌国际商贸城网点");
        ASSERT_NE(branchGrid, nullptr);
        w.ExpectRows(branchGrid, 3);
        w.ExpectTicked(branchGrid, RowOf(w, branchGrid, "杭州总部"));
        w.TickRow(branchGrid, RowOf(w, branchGrid, "义乌国际商贸城网点"));
        w.SavePng(branches, "account-branches");
        (void)w.ExpectEnabled("保存", branches);
        w.MarkCalls();
        w.Click("保存", branches);
        const FakeCall kept = w.ExpectCall("/api/setAccountDepartment");
        EXPECT_NE(kept.json.find(R"("department_items":[{"id":"12"},{"id":"18"}])"), std::string::npos)
            << kept.json;
        DismissNotice(w, "保存信息成功!");
        w.Click("退出", branches);
        w.ExpectGone("网点权限设置");

        // A customer's account unbound after its question.
        PickAccount(w, grid, "lina");
        w.MarkCalls();
        w.Click("解绑客户");
        w.Click("是", w.Root(w.Expect("您确认要解绑该账号所绑定的客户吗？").window));
        (void)w.ExpectCall("/api/unbindCustomer");
        DismissNotice(w, "保存信息成功!");

        // A carrier's account bound to a carrier from the picker.
        PickAccount(w, grid, "chenfang");
        w.Click("绑定承运商");
        w.Expect("承运商信息列表:");
        HWND carrierGrid = w.Grid("浙江安吉物流有限公司");
        ASSERT_NE(carrierGrid, nullptr);
        FleetClickRow(w, carrierGrid, "浙江安吉物流有限公司");
        w.MarkCalls();
        // Enter on the highlighted carrier takes it.
        w.Key(VK_RETURN);
        w.ExpectGone("承运商信息列表:");
        const FakeCall carrier = w.ExpectCall("/api/bindCarrier");
        EXPECT_NE(carrier.json.find(R"({"username":"chenfang","carrier_id":"4101"})"), std::string::npos)
            << carrier.json;
        DismissNotice(w, "保存信息成功!");

        // A scanner gun unbound after its question.
        PickAccount(w, grid, "wangqiang");
        w.MarkCalls();
        w.Click("解绑扫码枪");
        w.Click("是", w.Root(w.Expect("您确认要对该账号解绑扫码设备吗?").window));
        (void)w.ExpectCall("/api/unbindScanner");
        DismissNotice(w, "保存信息成功!");
        w.SavePng(w.Root(grid), "account-list-after");
    });
}

// The binds and unbinds the first walk leaves out, on a screen where the fifteen buttons reach
// the layout tools: an employee unbound, a customer's account bound to another customer from
// the picker, a carrier's account bound and unbound again.
// Shows: 账号管理 binds and unbinds employees, customers and carriers; the layout tools move up at 1600 px
TEST(AdminAccountWalk, EmployeesCustomersAndCarriersAreBoundAndUnbound)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        w.MarkCalls();
        OpenFarTile(w, "账号管理");
        (void)w.ExpectCall("/api/queryAccount");
        HWND grid = w.Grid("zhangwei");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        // 调整界面 and 锁定界面 give way to the buttons, and every button shows whole.
        w.SavePng(w.Root(grid), "account-list-1600");
        for (const char* caption :
             {"绑定员工", "APP类型", "部门权限", "账号权限", "调整界面", "锁定界面", "导出EXCEL"})
            walk_picture::ExpectButtonClear(w, w.Root(grid), caption);

        // The dispatcher's employee, after its question.
        PickAccount(w, grid, "wangqiang");
        w.ExpectInRow(grid, RowOf(w, grid, "wangqiang"), "郑晓明");
        w.MarkCalls();
        w.Click("解绑员工");
        w.Click("是", w.Root(w.Expect("您确认要解绑该账号所绑定的员工吗？").window));
        const FakeCall unbound = w.ExpectCall("/api/unbindEmployee");
        EXPECT_NE(unbound.json.find(R"({"username":"wangqiang"})"), std::string::npos) << unbound.json;
        DismissNotice(w, "保存信息成功!");
        w.ExpectGone("郑晓明", grid);
        (void)w.ExpectEnabled("绑定员工");

        // 李娜's account, bound to another customer.
        PickAccount(w, grid, "lina");
        w.Click("绑定客户");
        HWND picker = w.Root(w.Expect("客户信息列表:").window);
        HWND customers = w.Grid("宁波海润电器有限公司");
        ASSERT_NE(customers, nullptr);
        ExpectIdle(w, customers);
        FleetClickRow(w, customers, "宁波海润电器有限公司");
        w.MarkCalls();
        w.Click("确定", picker);
        w.ExpectGone("客户信息列表:");
        const FakeCall customer = w.ExpectCall("/api/bindCustomer");
        EXPECT_NE(customer.json.find(R"({"username":"lina","customer_id":"3002"})"), std::string::npos)
            << customer.json;
        DismissNotice(w, "保存信息成功!");
        // The service keeps the new customer; its name stands in a column beyond this screen.
        EXPECT_EQ(StoredAccountField(w.Service().RecordStore(), "lina", "binding_custom"), "3002");

        // 陈芳's account: a carrier bound, then unbound after its question.
        PickAccount(w, grid, "chenfang");
        EXPECT_FALSE(w.Enabled(w.Expect("解绑承运商")));
        w.Click("绑定承运商");
        HWND carriers = w.Grid("上海佳吉快运");
        ASSERT_NE(carriers, nullptr);
        ExpectIdle(w, carriers);
        FleetClickRow(w, carriers, "上海佳吉快运");
        w.MarkCalls();
        w.Key(VK_RETURN);
        w.ExpectGone("承运商信息列表:");
        const FakeCall carrier = w.ExpectCall("/api/bindCarrier");
        EXPECT_NE(carrier.json.find(R"({"username":"chenfang","carrier_id":"4102"})"), std::string::npos)
            << carrier.json;
        DismissNotice(w, "保存信息成功!");
        PickAccount(w, grid, "chenfang");
        (void)w.ExpectEnabled("解绑承运商");
        w.MarkCalls();
        w.Click("解绑承运商");
        w.Click("是", w.Root(w.Expect("您确认要解绑该账号所绑定的承运商吗？").window));
        const FakeCall carrierUnbound = w.ExpectCall("/api/unbindCarrier");
        EXPECT_NE(carrierUnbound.json.find(R"({"username":"chenfang"})"), std::string::npos)
            << carrierUnbound.json;
        DismissNotice(w, "保存信息成功!");
        w.SavePng(w.Root(grid), "account-list-binds");
    });
}

} // namespace admin_account_walk
