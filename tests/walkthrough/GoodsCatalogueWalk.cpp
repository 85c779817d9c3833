// 货品管理 beyond the list: a stored goods item seen, unlocked with 修改 and saved, then copied
// to a new item with its own number; the goods categories from 分类管理, one added and one
// deleted.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/GridCells.h"

#include "tests/support/FakeServiceGoods.h"

#include <gtest/gtest.h>

#include <string>

namespace goods_catalogue_walk
{

// Both tests start here. The grid is found by the text TH-3001, so that goods item has to be in
// the list. A missing grid comes back as nullptr instead of failing here, because gtest's ASSERT
// macros need a function returning void; each caller asserts on the handle before using it.
HWND OpenGoodsList(Walkthrough& w)
{
    w.LogIn("storekeeper");
    w.MarkCalls();
    OpenFarTile(w, "货品管理");
    (void)w.ExpectCall("/api/queryWMSGoods");
    HWND grid = w.Grid("TH-3001");
    if (grid == nullptr)
        return nullptr;
    MasterExpectNoListOpen(w, grid);
    return grid;
}

// Shows: 货品管理: a goods item is seen, changed and copied to a new one
TEST(GoodsCatalogueWalk, AStoredGoodsItemIsSeenChangedAndCopiedToANewOne)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenGoodsList(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        // The row is looked up by its number and the cell by its text, so the click depends on
        // neither the sort order nor the column's position.
        w.DoubleClickAt(CellShowing(w.Rows(grid)[RowOf(w, grid, "TH-3001")], "TH-3001").Centre());
        const HWND editor = w.ExpectWindow("商品信息");
        // Opening the editor asks the same path as the list did, so the mark set before the double
        // click and the id 9301, TH-3001's own, tell this query from the list's.
        const FakeCall reread = w.ExpectCall("/api/queryWMSGoods");
        EXPECT_TRUE(MasterSends(reread, R"("id":"9301")")) << reread.json;
        w.Expect("TH-3001", editor);
        w.SavePng(editor, "goods-editor-view");

        w.Click("修改", editor);
        w.TypeInto("商品名称:", "电暖器 1800W");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall changed = w.ExpectCall("/api/updateWMSGoods");
        // The literals are GBK, so a failure message converts them to UTF-8 before printing them
        // beside the JSON.
        for (const char* sent : {R"("id":"9301")", R"("name":"电暖器 1800W")"})
            EXPECT_TRUE(MasterSends(changed, sent)) << platform::GbkToUtf8String(sent) << "\n"
                                                    << changed.json;

        // 复制新建: the shown values become a new item, without the number.
        ExpectIdle(w, editor);
        w.Click("复制新建", editor);
        w.TypeInto("商品编码:", "TH-3011");
        w.MarkCalls();
        w.Click("保存", editor);
        // Only the number was typed after 复制新建, so the name expected here, 电暖器 1800W, must come
        // from the values the editor was showing after the update.
        const FakeCall copied = w.ExpectCall("/api/insertWMSGoods");
        for (const char* sent : {R"("number":"TH-3011")", R"("name":"电暖器 1800W")"})
            EXPECT_TRUE(MasterSends(copied, sent)) << platform::GbkToUtf8String(sent) << "\n" << copied.json;
        // With the id 9301 in the request, the copy would still point at the item it was taken
        // from.
        EXPECT_FALSE(MasterSends(copied, R"("id":"9301")")) << copied.json;
        // Polled, so the check does not rely on the record being stored the moment the call is
        // seen.
        EXPECT_TRUE(w.WaitUntil([&w] {
            return !WmsMasterRecords(w.Service().RecordStore(), "WMS_GOODS", "number", "TH-3011").empty();
        }));
        // The source item keeps its own number: saving the copy added a record and did not
        // renumber 9301.
        EXPECT_EQ(platform::Utf8ToGbkString(
                      WmsMasterRecord(w.Service().RecordStore(), "WMS_GOODS", "9301")["number"]),
                  "TH-3001");
        w.SavePng(editor, "goods-editor-copied");
        ExpectIdle(w, editor);
        w.Click("退出", editor);
        w.Expect("TH-3011", w.Root(grid));
    });
}

// Shows: 货品管理's categories: one added and one deleted
TEST(GoodsCatalogueWalk, CategoriesAreListedOneAddedAndOneDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenGoodsList(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("分类管理", w.Root(grid));
        const HWND categories = w.ExpectWindow("货品分类管理");
        (void)w.ExpectCall("/api/queryItemClassify");
        HWND list = w.Grid("家用电器");
        ASSERT_NE(list, nullptr);
        w.ExpectRows(list, 3);

        ExpectIdle(w, categories);
        w.Click("添加", categories);
        // The new-category window is reached through its text, and its handle keeps the 保存 and 退出
        // clicks off the category list behind it.
        const HWND editor = w.Root(w.Expect("新建货品分类").window);
        w.TypeInto("代码:", "FZ");
        w.TypeInto("名称:", "服装鞋帽");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall added = w.ExpectCall("/api/insertItemClassify");
        for (const char* sent : {R"("code":"FZ")", R"("name":"服装鞋帽")"})
            EXPECT_TRUE(MasterSends(added, sent)) << platform::GbkToUtf8String(sent) << "\n" << added.json;
        ExpectIdle(w, editor);
        w.Click("退出", editor);
        // Three categories plus FZ make four; deleting WJ below brings the list back to three.
        w.ExpectRows(list, 4);
        w.ExpectInRow(list, RowOf(w, list, "FZ"), "服装鞋帽");
        w.SavePng(categories, "goods-categories");

        // 五金工具 goes, after the question.
        w.TickRow(list, RowOf(w, list, "WJ"));
        ExpectIdle(w, categories);
        w.MarkCalls();
        w.Click("删除", categories);
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall removed = w.ExpectCall("/api/deleteItemClassify");
        // The row was ticked by its code, WJ, but the request names the category by its id, 3303.
        EXPECT_TRUE(MasterSends(removed, R"("id":"3303")")) << removed.json;
        w.ExpectRows(list, 3);
        // The service's own records are counted as well as the rows on screen: 3 + 1 - 1 = 3.
        EXPECT_EQ(WmsMasterRecordCount(w.Service().RecordStore(), "WMS_GOODS_CLASSIFY"), 3U);
    });
}

} // namespace goods_catalogue_walk
