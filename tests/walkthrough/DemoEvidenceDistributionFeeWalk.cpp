// 分流费管理's fee entry: 费用录入 opens the fee cells of the grid, a typed 分流运费 is kept in its
// row and counts in its 分流费, and 费用保存 sends the changed row to the stand-in and closes the entry
// again.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace demo_evidence_distribution_fee_walk
{

// Wide enough that every fee column of the grid shows without scrolling.
constexpr int kFeeScreenWidth = 3400;

bool ToolOn(Walkthrough& w, HWND page, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, page));
}

// Shows: 分流费管理: a fee typed with 费用录入 is saved for its row with 费用保存
TEST(DemoEvidenceDistributionFeeWalk, ATypedFeeIsSavedForItsRowWithFeeSave)
{
    Walkthrough walk(kFeeScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("分流费管理");
        HWND grid = w.Grid("PS2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        ExpectIdle(w, grid);
        const HWND page = w.Root(grid);
        EXPECT_TRUE(ToolOn(w, page, "费用录入"));
        EXPECT_FALSE(ToolOn(w, page, "费用保存"));
        w.Click("费用录入", page);
        ExpectIdle(w, grid);
        EXPECT_FALSE(ToolOn(w, page, "费用录入"));
        EXPECT_TRUE(ToolOn(w, page, "费用保存"));
        // With its loading and other fees of 5 each, the row's 分流费 follows the typed freight.
        w.TypeInCell(grid, "PS2612170001", "分流运费", "45.5");
        w.ExpectInRow(grid, RowOf(w, grid, "PS2612170001"), "45.5");
        w.ExpectInRow(grid, RowOf(w, grid, "PS2612170001"), "55.5");
        w.SavePng(page, "distribution-fee-typed");
        w.MarkCalls();
        w.Click("费用保存", page);
        const FakeCall saved = w.ExpectCall("/api/updateRZDistributionFee");
        for (const char* part : {R"("id":"78001")", R"("r_freight":"45.5)", R"("r_total_fee":"55.5)"})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << "\n" << saved.json;
        // Only the changed row goes.
        EXPECT_EQ(saved.json.find(R"("id":"78002")"), std::string::npos) << saved.json;
        ExpectIdle(w, grid);
        EXPECT_TRUE(ToolOn(w, page, "费用录入"));
        EXPECT_FALSE(ToolOn(w, page, "费用保存"));
        w.SavePng(page, "distribution-fee-saved");
    });
}

} // namespace demo_evidence_distribution_fee_walk
