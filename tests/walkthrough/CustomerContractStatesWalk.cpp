// The master-data 客户合同 (the first tile of that caption): the list opens on the contracts in
// force; by the state chosen in its query bar a draft is submitted (a ticked invalidated draft
// beside it is left out), the one waiting is approved, and a contract in force is disabled and
// enabled again. Each button sends the rows of its state, and each row shows the state the
// service answers.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MenuTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace customer_contract_states_walk
{

// The state chosen in the query bar, then 查询; waits for the answer.
void ListState(Walkthrough& w, HWND page, HWND grid, const std::string& state)
{
    ExpectIdle(w, grid);
    w.ChooseFromDropDown(page, "状态:", state);
    w.MarkCalls();
    w.Click("查询", page);
    (void)w.ExpectCall("/api/queryCustomerContract");
    ExpectIdle(w, grid);
}

// Clicks the button and returns what it sent.
FakeCall Act(Walkthrough& w, HWND page, const std::string& button, const std::string& path)
{
    w.MarkCalls();
    w.Click(button, page);
    return w.ExpectCall(path);
}

bool Names(const FakeCall& call, const char* id)
{
    return call.json.find(std::string(R"("id":")") + id + "\"") != std::string::npos;
}

// Shows: 客户合同 submits drafts, approves the waiting one, stops and starts one by the state chosen
TEST(CustomerContractStatesWalk, ContractsAreSubmittedApprovedDisabledAndEnabledByTheirState)
{
    // The list's columns are as wide as their captions beside their values marks: on a screen of
    // 1600 the contract's name stands right of what shows, and the walk reads it where a wider
    // screen shows it.
    UseWalkScreen(1920, 1080);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("project3pl");
        const std::vector<Spot> tiles = MenuTilesNamed(w, "客户合同", 0);
        ASSERT_FALSE(tiles.empty());
        w.MarkCalls();
        w.ClickAt(tiles[0].Centre());
        const FakeCall first = w.ExpectCall("/api/queryCustomerContract");
        EXPECT_NE(first.json.find(R"("contract_state":"valid")"), std::string::npos) << first.json;
        HWND grid = w.Grid("XM-SN04");
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        w.ExpectRows(grid, 2);
        EXPECT_EQ(w.Rows(grid).size(), 2U);

        // The drafts: the ticked invalidated one is left out of 提交.
        ListState(w, page, grid, "草稿");
        w.ExpectRows(grid, 2);
        w.TickRow(grid, RowOf(w, grid, "2027-12-31"));
        w.TickRow(grid, RowOf(w, grid, "2026-07-01"));
        const FakeCall submitted = Act(w, page, "提交", "/api/submitCustomerContract");
        EXPECT_TRUE(Names(submitted, "6502")) << submitted.json;
        EXPECT_FALSE(Names(submitted, "6505")) << submitted.json;
        w.ExpectInRow(grid, RowOf(w, grid, "2027-12-31"), "待审批");
        w.SavePng(page, "customer-contract-submitted");

        // The one waiting is approved.
        ListState(w, page, grid, "待审批");
        w.ExpectRows(grid, 1);
        FleetClickRow(w, grid, "上半年补充合同");
        const FakeCall approved = Act(w, page, "批准", "/api/approveCustomerContract");
        EXPECT_TRUE(Names(approved, "6503")) << approved.json;
        w.ExpectInRow(grid, RowOf(w, grid, "上半年补充合同"), "有效");

        // A contract in force is disabled, then enabled again.
        ListState(w, page, grid, "有效");
        w.ExpectRows(grid, 2);
        FleetClickRow(w, grid, "XM-HD01");
        const FakeCall disabled = Act(w, page, "停用", "/api/disableCustomerContract");
        EXPECT_TRUE(Names(disabled, "6501")) << disabled.json;
        EXPECT_FALSE(Names(disabled, "6506")) << disabled.json;
        w.ExpectInRow(grid, RowOf(w, grid, "XM-HD01"), "停用");
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "XM-HD01");
        const FakeCall enabled = Act(w, page, "启用", "/api/enableCustomerContract");
        EXPECT_TRUE(Names(enabled, "6501")) << enabled.json;
        w.ExpectInRow(grid, RowOf(w, grid, "XM-HD01"), "有效");
        w.SavePng(page, "customer-contract-enabled");
    });
}

} // namespace customer_contract_states_walk
