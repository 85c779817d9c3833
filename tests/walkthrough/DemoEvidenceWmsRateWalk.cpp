// 仓储费率管理: a rate disabled with 停用 is enabled again with 启用; the stand-in receives both
// for the current rate, and the buttons follow the rate's state each time.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace demo_evidence_wms_rate_walk
{

// The current rate, the button, its question answered; returns what the stand-in got.
FakeCall RateStep(Walkthrough& w, HWND grid, const std::string& button, const std::string& question,
                  const std::string& path)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, "FL5001")].cells.front().Centre());
    (void)w.ExpectEnabled(button);
    w.MarkCalls();
    w.Click(button);
    AnswerYes(w, question);
    return w.ExpectCall(path);
}

// Shows: 仓储费率管理 enables a disabled rate again and its buttons follow
TEST(DemoEvidenceWmsRateWalk, ADisabledRateIsEnabledAgainAndTheButtonsFollow)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "仓储费率管理");
        HWND grid = w.Grid("FL5001");
        ASSERT_NE(grid, nullptr);
        const FakeCall disabled =
            RateStep(w, grid, "停用", "您确认要【禁用】所选的1条记录吗？", "/api/disableWMSRate");
        EXPECT_NE(disabled.json.find(R"("id":"5001")"), std::string::npos) << disabled.json;
        const FakeCall enabled =
            RateStep(w, grid, "启用", "您确认要【启用】所选的1条记录吗？", "/api/enableWMSRate");
        EXPECT_NE(enabled.json.find(R"("id":"5001")"), std::string::npos) << enabled.json;
        EXPECT_EQ(enabled.json.find(R"("id":"5003")"), std::string::npos) << enabled.json;
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "FL5001")].cells.front().Centre());
        (void)w.ExpectEnabled("停用");
        (void)w.ExpectDisabled("启用");
        w.SavePng(w.Root(grid), "wms-rate-enabled");
    });
}

} // namespace demo_evidence_wms_rate_walk
