// 客户报价: a stored quotation opened from its row, changed after 修改 and saved: the service
// receives an update of that quotation with the typed starting fee (never a new one), and the
// editor goes back to showing it, so a second 保存 needs 修改 again.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quotation_save_walk
{

// Shows: 客户报价 opens a stored quotation, and 修改 then 保存 sends it as an update of itself
TEST(QuotationSaveWalk, AStoredQuotationIsChangedAndSavedAsAnUpdateOfItself)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.MarkCalls();
        OpenMasterTile(w, "客户报价");
        (void)w.ExpectCall("/api/queryQuotation");
        HWND grid = w.Grid("杭州天禾电器有限公司");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);

        ExpectIdle(w, grid);
        w.MarkCalls();
        const std::vector<GridRow> rows = w.Rows(grid);
        const GridRow& row = rows[RowOf(w, grid, "杭州天禾电器有限公司")];
        w.DoubleClickAt(row.cells[row.cells.size() > 2 ? 2 : 0].Centre());
        const HWND editor = w.Root(w.Expect("客户报价信息").window);
        const FakeCall read = w.ExpectCall("/api/queryQuotation");
        EXPECT_NE(read.json.find(R"("id":"9601")"), std::string::npos) << read.json;
        w.Expect("杭州天禾电器有限公司", editor);
        // Shown, not yet editable: only 修改 leads to a save.
        EXPECT_FALSE(w.Enabled(w.Expect("保存", editor)));
        w.Click("修改", editor);

        w.TypeInto("起步费:", "95");
        ASSERT_TRUE(w.ExpectEnabled("保存", editor));
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall updated = w.ExpectCall("/api/updateQuotation");
        EXPECT_NE(updated.json.find(R"("id":"9601")"), std::string::npos) << updated.json;
        EXPECT_NE(updated.json.find(R"("starting_price":"95")"), std::string::npos) << updated.json;
        // The quotation's price ranges go with it.
        EXPECT_NE(updated.json.find("RZ_QUOTATION_RANGE"), std::string::npos) << updated.json;
        w.SavePng(editor, "quotation-saved");

        // Saved, the editor shows the quotation again: 保存 waits for the next 修改.
        ASSERT_TRUE(w.ExpectDisabled("保存", editor));
        EXPECT_TRUE(w.Enabled(w.Expect("修改", editor)));
        w.Click("保存", editor);
        w.Click("退出", editor);
        w.ExpectGone("客户报价信息");
        EXPECT_EQ(w.Service().CallsTo("/api/insertQuotation").size(), 0u);
    });
}

} // namespace quotation_save_walk
