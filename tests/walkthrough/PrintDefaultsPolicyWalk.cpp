// 保单管理 from its tile: the company's policies in the grid, the insurance balance empty until
// 余额查询 asks the service for it, the state filter narrowing the list by the state's code, and
// Enter on a policy opening it.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace print_defaults_policy_walk
{

// Shows: 保单管理 lists the cargo policies, 余额查询 shows the balance, a state narrows the list and a policy opens
TEST(PrintDefaultsPolicyWalk, PoliciesAreListedTheBalanceIsAskedForAndAPolicyOpens)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "保单管理");
        (void)w.ExpectCall("/api/queryPolicyBill");
        w.Expect("PZJ2026121600017");
        HWND grid = w.Grid("保单单号");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 1);
        w.ExpectInRow(grid, 0, "PZJ2026121600017");
        HWND page = w.Root(grid);
        for (const char* caption : {"投保日期", "保单单号:", "运输单号:", "状态:", "保单列表:", "保险余额:"})
            w.Expect(caption, page);
        // Nothing asks for the balance before the button does.
        EXPECT_TRUE(w.Service().CallsTo("/api/queryServiceAccount").empty());
        const Spot balance = BoxRightOf(w, page, w.Expect("保险余额:", page));
        EXPECT_EQ(balance.text, "");
        w.Click("余额查询", page);
        const FakeCall account = w.ExpectCall("/api/queryServiceAccount");
        EXPECT_NE(account.json.find(R"("service_type":"POLICY_ORDER")"), std::string::npos) << account.json;
        EXPECT_NE(account.json.find(R"("department_id":"7")"), std::string::npos) << account.json;
        // The policy account's balance (2680.50), shown as money fields show amounts.
        w.Expect("2680.5", page);
        w.SavePng(page, "policy-bills");

        // The state filter offers the policy states, picked from its list; a picked one narrows
        // the list by the state's code, which the service keeps.
        const RECT stateBox = FieldBoxRightOf(w, page, w.Expect("状态:", page));
        w.ClickAt(POINT{stateBox.right - 8, (stateBox.top + stateBox.bottom) / 2});
        for (const char* entry : {"待投保", "已投保", "投保失败"})
            w.Expect(entry);
        w.Key(VK_ESCAPE);
        ChooseEntryRightOf(w, page, "状态:", "已投保");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall narrowed = w.ExpectCall("/api/queryPolicyBill");
        EXPECT_NE(narrowed.json.find(R"("policy_bill_state":"done")"), std::string::npos) << narrowed.json;
        w.ExpectRows(grid, 1);
        w.ExpectInRow(grid, 0, "PZJ2026121600017");

        const std::vector<GridRow> rows = w.Rows(grid);
        w.ClickAt(rows[0].cells[2].Centre());
        w.Key(VK_RETURN);
        HWND policy = w.Root(w.Expect("保单信息").window);
        w.SavePng(policy, "policy-opened");
        w.Key(VK_ESCAPE);
    });
}

} // namespace print_defaults_policy_walk
