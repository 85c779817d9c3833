// 报销记录 from the fleet group: its sheet with the operating costs and the expense write-off
// list (the demo account keeps operating costs without management fees), each on the stand-in's
// sample records; rows ticked and invalidated, verified, filtered by kind.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_expenses_walk
{

// Shows: 报销记录 lists operating costs and expenses; 作废, 审核 and the 分类 filter work
TEST(FleetExpensesWalk, OperatingCostsAndExpensesAreListedInvalidatedAndVerified)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    // A fleet that keeps operating costs only, without management fees.
    for (const char* right : {"fleet_expense_mg", "fleet_expense_insert"})
        walk.Service().WithholdRight(right);
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "报销记录");
        // The sheet: 运营费 first and shown, 报销记录 behind it, no 管理费 for this account.
        const Spot tab = w.Expect("运营费");
        w.SavePng(w.Root(tab.window), "fleet-expense-page");
        w.Expect("YY2612180001");
        HWND grid = w.Grid("YY2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "YY2612170004"), "沪杭高速通行费");
        EXPECT_FALSE(w.Find("管理费"));
        w.Expect("类型管理");
        w.Expect("费用管理");
        w.SavePng(w.Root(grid), "fleet-operating-costs");

        // 作废 of the current record after the question.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YY2612150006")].cells.front().Centre());
        w.MarkCalls();
        w.Click("作废");
        w.Click("是", w.Root(w.Expect("您确认要作废该条记录吗？").window));
        const FakeCall invalid = w.ExpectCall("/api/invalidOperation");
        EXPECT_NE(invalid.json.find("\"76004\""), std::string::npos) << invalid.json;

        // The expense write-off list: five claims of both kinds.
        ExpectIdle(w, grid);
        // The sub page's tab stands on the row of 运营费's.
        const Spot first = w.Expect("运营费");
        for (const Spot& spot : w.Texts()) {
            if (spot.text == "报销记录" && spot.box.top == first.box.top) {
                w.ClickAt(spot.Centre());
                break;
            }
        }
        w.Expect("BX2612180001");
        HWND expenses = w.Grid("BX2612180001");
        ASSERT_NE(expenses, nullptr);
        w.ExpectRows(expenses, 5);
        w.ExpectInRow(expenses, RowOf(w, expenses, "BX2612170003"), "交强险");
        w.Expect("批量核销");
        w.Expect("取消结清");
        w.SavePng(w.Root(expenses), "fleet-expenses");

        // Two ticked claims verified.
        ExpectIdle(w, expenses);
        w.TickRow(expenses, RowOf(w, expenses, "BX2612150005"));
        w.ExpectTicked(expenses, RowOf(w, expenses, "BX2612150005"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verify = w.ExpectCall("/api/verifyExpense");
        EXPECT_NE(verify.json.find("\"77005\""), std::string::npos) << verify.json;
        EXPECT_EQ(verify.json.find("\"77002\""), std::string::npos) << verify.json;

        // The kind filter: management fees only.
        ExpectIdle(w, expenses);
        const HWND page = w.Root(expenses);
        const Spot kind = w.Expect("分类:", page);
        const Spot next = w.Expect("费用类型:", page);
        const POINT arrow{next.box.left - 14, (kind.box.top + kind.box.bottom) / 2};
        w.ClickAt(arrow);
        // The list over the page (its grid shows 管理费 in rows of its own).
        Spot offered;
        EXPECT_TRUE(w.WaitFor([&] {
            for (const Spot& spot : w.Texts()) {
                if (spot.window == nullptr)
                    continue;
                if (w.Root(spot.window) == page)
                    return false;
                if (spot.text == "管理费") {
                    offered = spot;
                    return true;
                }
            }
            return false;
        })) << "no list offers 管理费";
        ASSERT_TRUE(offered);
        const HWND list = w.Root(offered.window);
        EXPECT_TRUE(w.Find("运营费", list));
        // Closed and chosen again through the harness, which waits until the box shows the choice.
        w.Key(VK_ESCAPE);
        w.ExpectGone("运营费", list);
        w.ChooseFromDropDownAt(page, "分类:", arrow, "管理费");
        w.MarkCalls();
        w.Click("查询");
        const FakeCall query = w.ExpectCall("/api/queryExpense");
        EXPECT_NE(query.json.find("\"is_manage_fee\":\"1\""), std::string::npos) << query.json;
        w.ExpectGone("BX2612180001");
        w.Expect("BX2612160004");
    });
}

} // namespace fleet_expenses_walk
