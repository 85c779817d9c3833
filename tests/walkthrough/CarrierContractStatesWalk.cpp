// The dispatcher's 承运商合同 through approval, by the state chosen in its query bar: a draft is
// submitted and, waiting, sent back by 驳回;
// the other one waiting is approved (批准); a contract in force goes back to waiting (待审). Each
// button sends the rows of its state alone, and each row shows the state the service answers.

#include "tests/walkthrough/CarrierContractListSteps.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carrier_contract_states_walk
{

// The ids a state action sent, in order.
std::vector<std::string> SentIds(Walkthrough& w, HWND page, const std::string& button,
                                 const std::string& path)
{
    w.MarkCalls();
    w.Click(button, page);
    const FakeCall call = w.ExpectCall(path);
    CAPPParamItem sent;
    std::vector<std::string> ids;
    if (ParseJsonText(&sent, call.json.c_str(), static_cast<int>(call.json.size())) != nullptr)
        if (const CAPPParamItem* items = sent.FindChild("items"))
            for (const auto& item : items->children)
                ids.push_back(item->GetChildValue("id"));
    return ids;
}

using Ids = std::vector<std::string>;

// Shows: the dispatcher's 承运商合同 submits a draft, sends it back, approves one waiting and puts one in force back to waiting
TEST(CarrierContractStatesWalk, TheDispatcherMovesCarrierContractsThroughApproval)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher", "demo123");
        w.MarkCalls();
        OpenMasterTile(w, "承运商合同");
        const FakeCall first = w.ExpectCall("/api/queryCarrierContract");
        EXPECT_NE(first.json.find(R"("contract_state":"valid")"), std::string::npos) << first.json;
        HWND grid = w.Grid("CYS001");
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        w.ExpectRows(grid, 2);
        for (const char* button : {"提交", "批准", "驳回", "待审"})
            w.Expect(button, page);

        // The draft (an invalidated one is not listed) is submitted.
        ListCarrierContractsIn(w, page, grid, "草稿");
        w.ExpectRows(grid, 1);
        w.TickRow(grid, RowOf(w, grid, "2027-02-28"));
        EXPECT_EQ(SentIds(w, page, "提交", "/api/submitCarrierContract"), Ids{"6702"});
        w.ExpectInRow(grid, RowOf(w, grid, "2027-02-28"), "待审批");
        w.SavePng(page, "carrier-contract-submitted");

        // Waiting, the submitted draft is sent back and the other one is approved.
        ListCarrierContractsIn(w, page, grid, "待审批");
        w.ExpectRows(grid, 2);
        FleetClickRow(w, grid, "2027-02-28");
        EXPECT_EQ(SentIds(w, page, "驳回", "/api/rejectCarrierContract"), Ids{"6702"});
        w.ExpectInRow(grid, RowOf(w, grid, "2027-02-28"), "草稿");
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "港城五金零担");
        EXPECT_EQ(SentIds(w, page, "批准", "/api/approveCarrierContract"), Ids{"6703"});
        w.ExpectInRow(grid, RowOf(w, grid, "港城五金零担"), "有效");

        // A contract in force goes back to waiting.
        ListCarrierContractsIn(w, page, grid, "有效");
        w.ExpectRows(grid, 3);
        FleetClickRow(w, grid, "2026-01-15");
        EXPECT_EQ(SentIds(w, page, "待审", "/api/pendCarrierContract"), Ids{"6706"});
        w.ExpectInRow(grid, RowOf(w, grid, "2026-01-15"), "待审批");
        w.SavePng(page, "carrier-contract-pended");
    });
}

} // namespace carrier_contract_states_walk
