// 库位管理's list commands: an empty location deleted after its question while one with stock
// is refused by the service and stays; the page exported to a workbook that reads back as the
// page shows it; 批创建 refusing a block too large or coded past the letters with its message
// and nothing sent, and announcing a block cut after the row that filled one request.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/WorkbookReadBack.h"

#include "tests/support/FakeServiceGoods.h"

#include <gtest/gtest.h>

#include <string>

namespace location_list_walk
{

HWND OpenLocationList(Walkthrough& w)
{
    w.LogIn("storekeeper");
    w.MarkCalls();
    OpenFarTile(w, "库位管理");
    (void)w.ExpectCall("/api/queryWMSLocation");
    HWND grid = w.Grid("A-01-1-01");
    if (grid == nullptr)
        return nullptr;
    MasterExpectNoListOpen(w, grid);
    return grid;
}

void SelectLocation(Walkthrough& w, HWND grid, const char* code)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, code)].cells[1].Centre());
}

// Shows: 库位管理 deletes an empty location; one holding stock is refused in the service's words
TEST(LocationListWalk, AnEmptyLocationIsDeletedAndOneWithStockIsRefusedAndStays)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenLocationList(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        const size_t before = WmsMasterRecordCount(w.Service().RecordStore(), "WMS_LOCATION");

        // A-02-1-01 is empty: it goes after the question.
        SelectLocation(w, grid, "A-02-1-01");
        w.ExpectEnabled("删除", page);
        const FakeCall deleted = MasterAnswerYes(
            w, grid, "删除", "    您真的要删除该条记录吗? 删除后将不能恢复!", "/api/deleteWMSLocation");
        EXPECT_TRUE(MasterSends(deleted, R"("id":"8007")")) << deleted.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return WmsMasterRecordCount(w.Service().RecordStore(), "WMS_LOCATION") == before - 1; }));
        w.ExpectGone("A-02-1-01", page);

        // A-01-1-01 holds stock: the service refuses, the page shows its words and keeps the row.
        SelectLocation(w, grid, "A-01-1-01");
        const FakeCall refused = MasterAnswerYes(
            w, grid, "删除", "    您真的要删除该条记录吗? 删除后将不能恢复!", "/api/deleteWMSLocation");
        EXPECT_TRUE(MasterSends(refused, R"("id":"8001")")) << refused.json;
        const Spot message = w.Expect("【库位A-01-1-01上还有货物，不能删除】");
        w.SavePng(w.Root(message.window), "locations-delete-refused");
        w.Click("确定", w.Root(message.window));
        EXPECT_EQ(WmsMasterRecordCount(w.Service().RecordStore(), "WMS_LOCATION"), before - 1);
        EXPECT_FALSE(WmsMasterRecord(w.Service().RecordStore(), "WMS_LOCATION", "8001").empty());
        w.Expect("A-01-1-01", page);
    });
}

// Shows: 库位管理's 导出EXCEL writes a workbook that reads back as the page shows
TEST(LocationListWalk, ThePageGoesOutToAWorkbookThatReadsBackAsThePageShowsIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenLocationList(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        const std::string path = w.Folder().File("locations.xls");
        const ReadBackRows sheet = ExportShownPage(w, page, path);
        ASSERT_FALSE(sheet.empty());
        // One heading row and one row per location of the page (all 36 of the warehouse), each
        // with its own cells.
        EXPECT_EQ(sheet.size(),
                  WmsMasterRecords(w.Service().RecordStore(), "WMS_LOCATION", "warehouse_id", "301").size() +
                      1);
        const int code = ReadBackColumn(sheet, "编码");
        ASSERT_GE(code, 0) << "no code heading";
        const struct {
            const char* code;
            const char* heading;
            const char* value;
        } cells[] = {{"A-01-1-01", "排", "1"}, {"A-02-1-02", "列", "2"}, {"B-01-2-03", "层", "2"}};
        for (const auto& cell : cells) {
            SCOPED_TRACE(cell.code);
            const int row = ReadBackRowOf(sheet, code, cell.code);
            ASSERT_GT(row, 0);
            const int column = ReadBackColumn(sheet, cell.heading);
            ASSERT_GE(column, 0) << platform::GbkToUtf8String(cell.heading);
            EXPECT_EQ(sheet[static_cast<size_t>(row)][static_cast<size_t>(column)], cell.value);
        }
    });
}

// Fills the batch form: counts, widths and start codes of rows, columns and floors.
struct BlockLine {
    const char* count;
    const char* width;
    const char* start;
};

void FillBlock(Walkthrough& w, HWND dialog, const BlockLine (&lines)[3])
{
    const char* counts[] = {"排数:", "列数:", "层数:"};
    for (size_t n = 0; n < 3; ++n) {
        w.TypeInto(counts[n], lines[n].count);
        MasterTypeNth(w, dialog, "编码位数:", n, lines[n].width);
        MasterTypeNth(w, dialog, "起始编码:", n, lines[n].start);
    }
}

// Shows: 库位管理's 批创建 refuses a block over 50,000 or coded past ASCII, and names where one was cut
TEST(LocationListWalk, ABlockTooLargeOrCodedPastTheLettersSendsNothingAndACutBlockIsAnnounced)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenLocationList(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("批创建", w.Root(grid));
        const HWND dialog = w.ExpectWindow("批创建库位");
        (void)w.ExpectCall("/api/queryWarehouseRegion");
        MasterChoose(w, dialog, "编码规则:", "排+层+列");

        // 300 x 200 x 1 is more than one block may hold.
        FillBlock(w, dialog, {{"300", "3", "1"}, {"200", "3", "1"}, {"1", "1", "1"}});
        w.Click("保存", dialog);
        const Spot tooMany =
            w.Expect("一次最多批创建50000个库位，按所填的排数、列数和层数要创建60000个，请减少后再保存。");
        w.SavePng(w.Root(tooMany.window), "locations-batch-too-many");
        w.Click("确定", w.Root(tooMany.window));

        // Rows coded in letters from "z": the sixth would leave printable ASCII.
        MasterChoose(w, dialog, "编码方式:", "字母");
        FillBlock(w, dialog, {{"6", "1", "z"}, {"2", "2", "1"}, {"1", "1", "1"}});
        w.Click("保存", dialog);
        const Spot outside = w.Expect(
            "按起始编码生成的库位编码超出了字母的范围，请检查编码方式、编码位数和起始编码后再保存。");
        w.Click("确定", w.Root(outside.window));
        w.ExpectGone(outside.text);
        EXPECT_TRUE(w.Service().CallsTo("/api/insertWMSLocation").empty())
            << "a refused block sent locations";

        // 100 x 10 x 10 rows in digits again: the first request stops after row 80 and says so.
        MasterChoose(w, dialog, "编码方式:", "数字");
        FillBlock(w, dialog, {{"100", "3", "1"}, {"10", "2", "1"}, {"10", "2", "1"}});
        const size_t before = WmsMasterRecordCount(w.Service().RecordStore(), "WMS_LOCATION");
        w.Click("保存", dialog);
        const Spot cut = w.Expect("一次最多创建8000个库位：本次创建了前80排共8000个库位，其余各排没有创建。");
        w.Click("确定", w.Root(cut.window));
        const FakeCall created = w.ExpectCall("/api/insertWMSLocation");
        EXPECT_TRUE(MasterSends(created, R"("code":"080-10-10")")) << "row 80 is the last one sent";
        EXPECT_FALSE(MasterSends(created, R"("code":"081-01-01")"));
        EXPECT_TRUE(w.WaitUntil([&] {
            return WmsMasterRecordCount(w.Service().RecordStore(), "WMS_LOCATION") == before + 8000;
        }));
        EXPECT_EQ(w.Service().CallsTo("/api/insertWMSLocation").size(), 1U);
        w.Click("退出", dialog);
        w.ExpectGone("批创建库位");
    });
}

} // namespace location_list_walk
