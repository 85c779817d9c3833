// 客户报价 and 承运商报价 from their tiles: the stand-in's quotations; a quotation in use stopped
// after its question and its stopped neighbour started; a stored quotation opened in the
// quotation editor; a carrier quotation voided and then deleted, and a new one begun.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quotation_walk
{

// Ends a confirmed stop, start or void: each of those steps checks its service call first and then
// comes here. The wait for the words comes before Enter, so the key is not sent until the notice
// has shown. The delete step does not use it and waits for its row to vanish instead.
void DismissQuotationSaved(Walkthrough& w)
{
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
}

// Opens a row by double-clicking its third cell, or its first when the row has two cells or fewer:
// five cells give index 2, two give index 0. The rows stay in a local because row refers into
// them. RowOf looks the text up in the grid on its own, so the list must be still between the two
// reads; the caller runs ExpectIdle first.
void OpenQuotationRow(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const GridRow& row = rows[RowOf(w, grid, text)];
    w.DoubleClickAt(row.cells[row.cells.size() > 2 ? 2 : 0].Centre());
}

// Shows: 客户报价 and 承运商报价 start, stop, void and delete quotations and open them
TEST(QuotationWalk, QuotationsAreStoppedStartedOpenedVoidedAndDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.MarkCalls();
        OpenMasterTile(w, "客户报价");
        (void)w.ExpectCall("/api/queryQuotation");
        HWND grid = w.Grid("杭州天禾电器有限公司");
        // A failed ASSERT_NE returns from the lambda, so no later step uses a null grid.
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.Expect("客户报价管理:");
        w.SavePng(w.Root(grid), "quotation-list");

        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "杭州天禾电器有限公司");
        EXPECT_FALSE(w.Enabled(w.Expect("启用")));
        w.MarkCalls();
        w.Click("停用");
        // The question's words carry the count, so a selection of two rows would not match. Its
        // root window limits the click to the 是 of that box.
        w.Click("是", w.Root(w.Expect("您确认要【禁用】所选的1条记录吗？").window));
        const FakeCall stopped = w.ExpectCall("/api/disableQuotation");
        EXPECT_NE(stopped.json.find(R"("id":"9601")"), std::string::npos) << stopped.json;
        DismissQuotationSaved(w);

        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "宁波港城五金制品厂");
        // A stopped but valid offer is not deleted.
        EXPECT_FALSE(w.Enabled(w.Expect("删除")));
        w.MarkCalls();
        w.Click("启用");
        w.Click("是", w.Root(w.Expect("您确认要【启用】所选的1条记录吗？").window));
        const FakeCall started = w.ExpectCall("/api/enableQuotation");
        EXPECT_NE(started.json.find(R"("id":"9602")"), std::string::npos) << started.json;
        DismissQuotationSaved(w);

        // A stored quotation in the editor.
        ExpectIdle(w, grid);
        // The list asked the same path when it opened; the id 9603 below tells this read from that
        // one.
        w.MarkCalls();
        OpenQuotationRow(w, grid, "绍兴柯桥锦纶纺织有限公司");
        HWND editor = w.Root(w.Expect("客户报价信息").window);
        const FakeCall read = w.ExpectCall("/api/queryQuotation");
        EXPECT_NE(read.json.find(R"("id":"9603")"), std::string::npos) << read.json;
        w.Expect("绍兴柯桥锦纶纺织有限公司", editor);
        w.SavePng(editor, "quotation-editor");
        w.Click("退出", editor);
        w.ExpectGone("客户报价信息");

        // The carriers' quotations.
        w.MarkCalls();
        OpenMasterTile(w, "承运商报价");
        (void)w.ExpectCall("/api/queryCarrierQuotation");
        HWND lanes = w.Grid("上海佳吉快运");
        ASSERT_NE(lanes, nullptr);
        w.ExpectRows(lanes, 3);
        w.Expect("承运商报价:");
        w.SavePng(w.Root(lanes), "carrier-quotation-list");
        ExpectIdle(w, lanes);
        FleetClickRow(w, lanes, "德邦物流杭州分拨中心");
        w.MarkCalls();
        w.Click("作废");
        w.Click("是", w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window));
        const FakeCall voided = w.ExpectCall("/api/invalidCarrierQuotation");
        EXPECT_NE(voided.json.find(R"("id":"9503")"), std::string::npos) << voided.json;
        DismissQuotationSaved(w);
        ExpectIdle(w, lanes);
        // The voided row is still listed and is selected again, so both calls must carry the id
        // 9503.
        FleetClickRow(w, lanes, "德邦物流杭州分拨中心");
        w.MarkCalls();
        w.Click("删除");
        // This question is reached through its 是 button, whose root window is the box.
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteCarrierQuotation");
        EXPECT_NE(deleted.json.find(R"("id":"9503")"), std::string::npos) << deleted.json;
        // The name must be gone from every window searched, not just from the grid.
        w.ExpectGone("德邦物流杭州分拨中心");

        ExpectIdle(w, lanes);
        w.Click("新建");
        HWND fresh = w.Root(w.Expect("新建报价").window);
        w.SavePng(fresh, "carrier-quotation-new");
        w.Click("退出", fresh);
        w.ExpectGone("新建报价");
    });
}

} // namespace quotation_walk
