// 货品管理's 删除, 导出EXCEL and 上传照片: of a ticked goods item on the shelf and one off it,
// 删除 posts only the one off the shelf after its question and the list drops it; the page goes
// out to a workbook that reads back as the page shows it; a photo goes up under the current
// goods item's id.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/WorkbookReadBack.h"

#include "tests/support/FakeServiceGoods.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace goods_list_walk
{

HWND OpenGoodsList(Walkthrough& w)
{
    w.LogIn("storekeeper");
    w.MarkCalls();
    OpenFarTile(w, "货品管理");
    (void)w.ExpectCall("/api/queryWMSGoods");
    HWND grid = w.Grid("TH-3001");
    if (grid != nullptr)
        MasterExpectNoListOpen(w, grid);
    return grid;
}

// Shows: 货品管理 deletes only the ticked goods item off the shelf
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
        w.ExpectEnabled("删除", page);
        const FakeCall deleted =
            MasterAnswerYes(w, grid, "删除", "您确认要【删除】选择的商品吗？", "/api/deleteWMSGoods");
        EXPECT_TRUE(MasterSends(deleted, R"("id":"9303")")) << deleted.json;
        EXPECT_FALSE(MasterSends(deleted, R"("id":"9301")")) << deleted.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return WmsMasterRecord(w.Service().RecordStore(), "WMS_GOODS", "9303").empty(); }));
        w.ExpectGone("TH-3003", page);
        w.Expect("TH-3001", page);
        EXPECT_FALSE(WmsMasterRecord(w.Service().RecordStore(), "WMS_GOODS", "9301").empty());
    });
}

// Shows: 货品管理's export writes a workbook that reads back as the page shows
TEST(GoodsListWalk, ThePageGoesOutToAWorkbookThatReadsBackAsThePageShowsIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenGoodsList(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const std::string path = w.Folder().File("goods.xls");
        const ReadBackRows sheet = ExportShownPage(w, w.Root(grid), path);
        ASSERT_FALSE(sheet.empty());
        EXPECT_EQ(sheet.size(), WmsMasterRecordCount(w.Service().RecordStore(), "WMS_GOODS") + 1);
        const int number = ReadBackColumn(sheet, "商品编码");
        const int name = ReadBackColumn(sheet, "商品名称");
        ASSERT_GE(number, 0);
        ASSERT_GE(name, 0);
        const struct {
            const char* number;
            const char* name;
        } rows[] = {
            {"TH-3001", "电热水壶 1.7L"}, {"TH-3003", "电风扇 16寸（停产）"}, {"GC-5001", "内六角扳手套装"}};
        for (const auto& row : rows) {
            const int at = ReadBackRowOf(sheet, number, row.number);
            ASSERT_GT(at, 0) << row.number;
            EXPECT_EQ(sheet[static_cast<size_t>(at)][static_cast<size_t>(name)], row.name) << row.number;
        }
    });
}

// Shows: 货品管理 uploads a photo of the current goods item under its id
TEST(GoodsListWalk, APhotoOfTheCurrentGoodsItemIsUploadedUnderItsId)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenGoodsList(w);
        ASSERT_NE(grid, nullptr);
        const std::string photo = w.Folder().File("th-3002.jpg");
        {
            std::ofstream file(photo, std::ios::binary);
            file << "\xFF\xD8\xFF\xE0" << std::string(64, '\0') << "\xFF\xD9";
        }
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "TH-3002")].cells[1].Centre());
        w.ExpectEnabled("上传照片", w.Root(grid));
        w.MarkCalls();
        w.Click("上传照片", w.Root(grid));
        w.ExpectFileDialog();
        w.AnswerFileDialog(photo);
        const FakeCall upload = w.ExpectCall("/api/uploadfile");
        EXPECT_EQ(upload.query.count("orderid") ? upload.query.at("orderid") : "", "9302");
        EXPECT_EQ(upload.query.count("type") ? upload.query.at("type") : "", "wms_goods");
    });
}

} // namespace goods_list_walk
