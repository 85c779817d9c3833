// 仓库管理's list commands: a warehouse without locations deleted after its question while one
// that still has locations is refused by the service and stays; the list exported to a workbook
// that reads back as the list shows it.

#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WorkbookReadBack.h"

#include "tests/support/FakeServiceGoods.h"

#include <gtest/gtest.h>

#include <string>

namespace warehouse_list_walk
{

HWND OpenWarehouseList(Walkthrough& w)
{
    w.LogIn("storekeeper");
    w.MarkCalls();
    // The warehouses' own 仓库管理 is the second tile of that name.
    OpenNthTile(w, "仓库管理", 1);
    (void)w.ExpectCall("/api/queryWarehouse");
    HWND grid = w.Grid("XS01");
    if (grid != nullptr)
        w.ExpectRows(grid, 3);
    return grid;
}

void SelectWarehouse(Walkthrough& w, HWND grid, const char* code)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, code)].cells[1].Centre());
}

// Shows: 仓库管理 deletes a warehouse without locations; one with locations is refused
TEST(WarehouseListWalk, AWarehouseWithoutLocationsIsDeletedAndOneWithLocationsIsRefusedAndStays)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWarehouseList(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);

        // XS01 still has its locations: the service refuses, the page shows its words and keeps it.
        SelectWarehouse(w, grid, "XS01");
        const FakeCall refused = MasterAnswerYes(
            w, grid, "删除", "    您真的要删除该条记录吗? 删除后将不能恢复!", "/api/deleteWarehouse");
        EXPECT_TRUE(MasterSends(refused, R"("id":"301")")) << refused.json;
        const Spot message = w.Expect("【仓库XS01下还有库位，不能删除】");
        w.SavePng(w.Root(message.window), "warehouse-delete-refused");
        w.Click("确定", w.Root(message.window));
        EXPECT_FALSE(WmsMasterRecord(w.Service().RecordStore(), "WAREHOUSE", "301").empty());
        w.ExpectRows(grid, 3);

        // The switched-off XS02 has none: it goes.
        SelectWarehouse(w, grid, "XS02");
        const FakeCall deleted = MasterAnswerYes(
            w, grid, "删除", "    您真的要删除该条记录吗? 删除后将不能恢复!", "/api/deleteWarehouse");
        EXPECT_TRUE(MasterSends(deleted, R"("id":"303")")) << deleted.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return WmsMasterRecord(w.Service().RecordStore(), "WAREHOUSE", "303").empty(); }));
        w.ExpectGone("XS02", page);
        w.ExpectRows(grid, 2);
        w.Expect("XS01", page);
    });
}

// Shows: 仓库管理's export writes a workbook that reads back as the list shows
TEST(WarehouseListWalk, TheListGoesOutToAWorkbookThatReadsBackAsTheListShowsIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWarehouseList(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        // The list offers no import.
        EXPECT_FALSE(w.Find("EXCEL导入", page));
        const std::string path = w.Folder().File("warehouses.xls");
        const ReadBackRows sheet = ExportShownPage(w, page, path);
        ASSERT_FALSE(sheet.empty());
        ASSERT_EQ(sheet.size(), 4U);
        const int code = ReadBackColumn(sheet, "代码");
        const int name = ReadBackColumn(sheet, "名称");
        ASSERT_GE(code, 0);
        ASSERT_GE(name, 0);
        const struct {
            const char* code;
            const char* name;
        } rows[] = {{"XS01", "萧山一号仓"}, {"YW01", "义乌国际商贸仓"}, {"XS02", "下沙冷链仓"}};
        for (const auto& row : rows) {
            const int at = ReadBackRowOf(sheet, code, row.code);
            ASSERT_GT(at, 0) << row.code;
            EXPECT_EQ(sheet[static_cast<size_t>(at)][static_cast<size_t>(name)], row.name) << row.code;
        }
    });
}

} // namespace warehouse_list_walk
