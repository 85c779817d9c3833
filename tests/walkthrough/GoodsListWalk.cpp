// 货品管理's 删除 and 导出EXCEL: of a ticked goods item on the shelf and one off it, 删除 posts
// only the one off the shelf after its question and the list drops it; the page goes out to a
// workbook that reads back as the page shows it.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/WorkbookReadBack.h"

#include "tests/support/FakeGoodsShelf.h"

#include <gtest/gtest.h>

#include <string>

namespace goods_list_walk
{

HWND OpenGoodsList(Walkthrough& w)
{
    w.LogIn();
    w.MarkCalls();
    OpenFarTile(w, "货品管理");
    (void)w.ExpectCall("/api/queryWMSGoods");
    HWND grid = w.Grid("TH-3001");
    if (grid != nullptr)
        MasterExpectNoListOpen(w, grid);
    return grid;
}

TEST(GoodsListWalk, OnlyTheTickedGoodsOffTheShelfIsDeletedAndLeavesTheList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenGoodsList(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        // TH-3001 is on the shelf, TH-3003 off it.
        w.TickRow(grid, RowOf(w, grid, "TH-3001"));
        w.TickRow(grid, RowOf(w, grid, "TH-3003"));
        MasterExpectEnabled(w, page, "删除");
        const FakeCall deleted =
            MasterAnswerYes(w, grid, "删除", "您确认要【删除】选择的商品吗？", "/api/deleteWMSGoods");
        EXPECT_TRUE(MasterSends(deleted, R"("id":"9303")")) << deleted.json;
        EXPECT_FALSE(MasterSends(deleted, R"("id":"9301")")) << deleted.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return w.Service().Goods().Find("WMS_GOODS", "9303").empty(); }));
        w.ExpectGone("TH-3003", page);
        w.Expect("TH-3001", page);
        EXPECT_FALSE(w.Service().Goods().Find("WMS_GOODS", "9301").empty());
    });
}

TEST(GoodsListWalk, ThePageGoesOutToAWorkbookThatReadsBackAsThePageShowsIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenGoodsList(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const std::string path = w.Folder().File("goods.xls");
        platform::test::PushFileAnswer({path});
        w.Click("导出EXCEL", w.Root(grid));
        w.ChooseMenuItem("导出当前页(EXCEL)");
        ReadBackRows sheet;
        ASSERT_TRUE(w.WaitUntil(
            [&] {
                sheet = ReadBackFirstSheet(path);
                return !sheet.empty();
            },
            20000))
            << "no workbook was written";
        EXPECT_EQ(sheet.size(), w.Service().Goods().Count("WMS_GOODS") + 1);
        const int number = ReadBackColumn(sheet, "商品编码");
        const int name = ReadBackColumn(sheet, "商品名称");
        ASSERT_GE(number, 0);
        ASSERT_GE(name, 0);
        const struct {
            const char* number;
            const char* name;
        } rows[] = {{"TH-3001", "电热水壶 1.7L"}, {"TH-3003", "电风扇 16寸（停产）"}, {"GC-5001", "内六角扳手套装"}};
        for (const auto& row : rows) {
            const int at = ReadBackRowOf(sheet, number, row.number);
            ASSERT_GT(at, 0) << row.number;
            EXPECT_EQ(sheet[static_cast<size_t>(at)][static_cast<size_t>(name)], row.name) << row.number;
        }
    });
}

} // namespace goods_list_walk
