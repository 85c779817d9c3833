// 供应商管理 from the 档案管理 tiles: the stand-in's suppliers; a supplier entered and saved; a valid
// one voided after its question; the voided one deleted.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace master_data_suppliers_walk
{

// Clicks the row holding the text in its second cell, or in its first when the row has just one.
// RowOf's index is applied to rows read beforehand, so the grid must not change in between; both
// callers run ExpectIdle first.
void ClickSupplierRow(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const GridRow& row = rows[RowOf(w, grid, text)];
    w.ClickAt(row.cells[row.cells.size() > 1 ? 1 : 0].Centre());
}

// Shows: 供应商管理 enters, voids and deletes suppliers
TEST(MasterDataSuppliersWalk, SuppliersAreEnteredVoidedAndDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("pssclerk");
        // Marked before the tile is opened, because opening it is what sends the query awaited
        // next.
        w.MarkCalls();
        OpenFarTile(w, "供应商管理");
        (void)w.ExpectCall("/api/queryRZSupplier");
        w.Expect("浙江通途运输有限公司");
        HWND grid = w.Grid("浙江通途运输有限公司");
        // A fatal assertion returns from the lambda, so no later step works on a null grid.
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.Expect("供应商列表:");
        // Each supplier's kind reads as a word.
        const std::vector<GridRow> rows = w.Rows(grid);
        // Both sides go from GBK to UTF-8, so a mismatch prints in one encoding with the
        // supplier's name beside it.
        for (const auto& [name, kind] :
             {std::pair{"浙江通途运输有限公司", "专线"}, std::pair{"金华速达货运代理部", "快递"}})
            EXPECT_EQ(platform::GbkToUtf8String(CellUnder(w, grid, rows[RowOf(w, grid, name)], "类型").text),
                      platform::GbkToUtf8String(kind))
                << platform::GbkToUtf8String(name);
        w.SavePng(w.Root(grid), "supplier-list");

        ExpectIdle(w, grid);
        w.Click("新建");
        // The editor is found through its caption; its window then limits the 保存 and 退出 clicks to
        // its own buttons.
        HWND editor = w.Root(w.Expect("供应商信息").window);
        w.TypeInto("统一社会信用代码:", "91330100MA2H3K7X2Q");
        w.TypeInto("名称:", "杭州钱塘冷链运输有限公司");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertRZSupplier");
        // A plain substring search: name, colon and value must stand together without spaces, and
        // the Chinese text must be UTF-8 as in the request.
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("name":"杭州钱塘冷链运输有限公司")")), std::string::npos)
            << inserted.json;
        EXPECT_NE(inserted.json.find(R"("bidnumber":"91330100MA2H3K7X2Q")"), std::string::npos)
            << inserted.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.SavePng(editor, "supplier-editor");
        w.Click("退出", editor);
        w.ExpectGone("供应商信息");
        // The editor is closed by now, so the name has to come from outside it.
        w.Expect("杭州钱塘冷链运输有限公司");

        // A valid supplier is voided, not deleted.
        ExpectIdle(w, grid);
        ClickSupplierRow(w, grid, "GYS002");
        EXPECT_FALSE(w.Enabled(w.Expect("删除")));
        w.MarkCalls();
        w.Click("作废");
        w.Click("是", w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window));
        const FakeCall voided = w.ExpectCall("/api/invalidRZSupplier");
        // The closing quote matters: row GYS002 must send exactly 4202, and an id such as 42021
        // would not match.
        EXPECT_NE(voided.json.find(R"("id":"4202")"), std::string::npos) << voided.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);

        // A voided one is deleted.
        ExpectIdle(w, grid);
        ClickSupplierRow(w, grid, "GYS003");
        EXPECT_TRUE(w.Enabled(w.Expect("删除")));
        // The reverse of the valid row: once voided, a supplier can be deleted but not voided
        // again.
        EXPECT_FALSE(w.Enabled(w.Expect("作废")));
        w.MarkCalls();
        w.Click("删除");
        // This question is found by its 是 button, so its wording is not checked.
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteRZSupplier");
        EXPECT_NE(deleted.json.find(R"("id":"4203")"), std::string::npos) << deleted.json;
        DismissNotice(w, "删除记录成功!");
        w.ExpectGone("上海申联物流有限公司");
    });
}

} // namespace master_data_suppliers_walk
