// 前置仓管理 and 前置仓 from their tiles: the front warehouses listed and numbered under 序号,
// one that is not enabled deleted after its question while an enabled one may not go, a new one
// entered and saved twice (insert, then update), a stored one opened with Enter; the list
// exported to a workbook and a workbook of front warehouses imported; the stock of the front
// warehouses with its quantities written in the goods' units and its query by code.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeServiceFrontWarehouses.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace front_warehouse_walk
{

std::string FrontUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

bool FrontSends(const FakeCall& call, const std::string& gbkFragment)
{
    return call.json.find(platform::GbkToUtf8String(gbkFragment)) != std::string::npos;
}

std::string FrontFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// An ASCII text as UTF-16 (little-endian) bytes.
std::string FrontUtf16(const std::string& ascii)
{
    std::string wide;
    for (char c : ascii) {
        wide.push_back(c);
        wide.push_back('\0');
    }
    return wide;
}

HWND OpenFronts(Walkthrough& w)
{
    w.LogIn("storekeeper");
    w.MarkCalls();
    OpenFarTile(w, "前置仓管理");
    (void)w.ExpectCall("/api/queryWMSFront");
    HWND grid = w.Grid("QZ001");
    if (grid == nullptr)
        return nullptr;
    w.ExpectRows(grid, 4);
    ExpectIdle(w, grid);
    return grid;
}

void ClickFrontRow(Walkthrough& w, HWND grid, const char* code)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, code)].cells[1].Centre());
}

// Shows: 前置仓管理 adds, changes and deletes front warehouses not in use; rows numbered under 序号
TEST(FrontWarehouseWalk, FrontWarehousesAreEnteredChangedAndDeletedUnlessEnabled)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenFronts(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        w.ExpectInRow(grid, RowOf(w, grid, "QZ001"), "滨江前置仓");
        w.ExpectInRow(grid, RowOf(w, grid, "QZ001"), "120.2110");
        // The service's rows carry no numbers of their own: 序号 counts them as listed.
        const std::vector<GridRow> listed = w.Rows(grid);
        ASSERT_EQ(listed.size(), 4u);
        for (size_t r = 0; r < listed.size(); ++r)
            EXPECT_EQ(CellUnder(w, grid, listed[r], "序号").text, std::to_string(r + 1)) << "row " << r;
        w.SavePng(page, "wms-front-list");
        walk_picture::ExpectButtonClear(w, page, "新建");
        walk_picture::ExpectButtonClear(w, page, "删除");
        walk_picture::ExpectButtonClear(w, page, "导出EXCEL");
        walk_picture::ExpectButtonClear(w, page, "EXCEL导入");

        // An enabled front warehouse stays; a switched-off one may go.
        ClickFrontRow(w, grid, "QZ001");
        w.ExpectDisabled("删除", page);
        ClickFrontRow(w, grid, "QZ003");
        w.ExpectEnabled("删除", page);
        const FakeCall deleted = MasterAnswerYes(
            w, grid, "删除", "    您真的要删除该条记录吗? 删除后将不能恢复!", "/api/deleteWMSFront");
        EXPECT_TRUE(FrontSends(deleted, R"("id":"503")")) << deleted.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return WmsFrontRow(w.Service().RecordStore(), "QZ003").empty(); }));
        w.ExpectGone("QZ003", page);

        // 新建: an empty editor in the login's department; the code and the name are required.
        ExpectIdle(w, grid);
        w.Click("新建", page);
        const HWND editor = w.Root(w.Expect(" 前置仓信息").window);
        w.TypeInto("编码:", "QZ005");
        w.MarkCalls();
        w.Click("保存", editor);
        w.Click("确定", w.Root(w.Expect("【名称:】的内容不能为空，请输入正确内容后再保存!").window));
        w.ExpectGone("【名称:】的内容不能为空，请输入正确内容后再保存!");
        EXPECT_TRUE(w.Service().CallsTo("/api/insertWMSFront").empty());
        w.TypeInto("名称:", "临平前置仓");
        w.TypeInto("经度:", "120.3010");
        w.TypeInto("纬度:", "30.4190");
        w.TypeInto("负责人:", "赵云");
        w.SavePng(editor, "wms-front-editor");
        walk_picture::ExpectBesideCaption(w, editor, "编码:", "QZ005");
        walk_picture::ExpectButtonClear(w, editor, "保存");
        walk_picture::ExpectTextsInside(w, editor);
        // The service is slow to answer: while the save is on its way the form takes no typing,
        // as its answer fills the form again.
        w.Service().HoldAnswers("/api/insertWMSFront");
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertWMSFront");
        const HWND address = EditBoxBeside(w, editor, "地址:").window;
        EXPECT_TRUE(w.WaitUntil([address] { return (GetWindowLong(address, GWL_STYLE) & ES_READONLY) != 0; }))
            << "地址 takes typing while the save is on its way";
        w.Service().ReleaseAnswers();
        for (const char* sent : {R"("front_number":"QZ005")", R"("front_name":"临平前置仓")",
                                 R"("lng":"120.3010")", R"("lat":"30.4190")", R"("department_id":"7")"})
            EXPECT_TRUE(FrontSends(inserted, sent)) << platform::GbkToUtf8String(sent) << "\n"
                                                    << inserted.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return !WmsFrontRow(w.Service().RecordStore(), "QZ005").empty(); }));
        // Saved, it has an id: the next save changes it, once the answer offers 修改.
        w.ExpectEnabled("修改", editor);
        w.Click("修改", editor);
        w.TypeInto("地址:", "杭州市临平区迎宾路66号");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall updated = w.ExpectCall("/api/updateWMSFront");
        EXPECT_TRUE(FrontSends(updated, R"("address":"杭州市临平区迎宾路66号")")) << updated.json;
        EXPECT_EQ(w.Service().CallsTo("/api/insertWMSFront").size(), 1U);
        EXPECT_TRUE(w.WaitUntil([&w] {
            return WmsFrontRow(w.Service().RecordStore(), "QZ005")["address"] ==
                   FrontUtf8(u8"杭州市临平区迎宾路66号");
        }));
        ExpectIdle(w, editor);
        w.Click("退出", editor);
        w.ExpectGone("临平前置仓", editor);
        // The list hears of the new front warehouse by its data-change event.
        w.Expect("QZ005", page);

        // Enter on a row: the editor with that record read again by its id.
        ClickFrontRow(w, grid, "QZ002");
        w.MarkCalls();
        w.Key(VK_RETURN);
        const HWND shown = w.Root(w.Expect(" 前置仓信息").window);
        const FakeCall reread = w.ExpectCall("/api/queryWMSFront");
        EXPECT_TRUE(FrontSends(reread, R"("id":"502")")) << reread.json;
        w.Expect("萧山前置仓", shown);
        w.Expect("周敏", shown);
        ExpectIdle(w, shown);
        w.Click("退出", shown);
        w.ExpectGone("周敏", shown);

        // F5 is 新建 too.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "QZ002")].cells[1].Centre());
        w.Key(VK_F1 + 4);
        const HWND fresh = w.Root(w.Expect(" 前置仓信息").window);
        w.ExpectGone("周敏", fresh);
        w.Click("退出", fresh);
    });
}

// Shows: 前置仓管理 exports front warehouses to a workbook and imports them from one
TEST(FrontWarehouseWalk, FrontWarehousesGoOutToAWorkbookAndComeInFromOne)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    const std::string workbook =
        WriteWalkFile(walk, "fronts.xlsx",
                      SampleXlsxOf({{"编码", "名称", "负责人", "地址"},
                                    {"QZ006", "良渚前置仓", "孙丽", "杭州市余杭区良渚街道"},
                                    {"QZ007", "九堡前置仓", "钱进", "杭州市上城区九堡"},
                                    {"QZ001", "滨江前置仓", "陈立", "杭州市滨江区长河路351号"}}));
    walk.Run([&](Walkthrough& w) {
        HWND grid = OpenFronts(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);

        const std::string path = w.Folder().File("fronts.xls");
        platform::test::PushFileAnswer({path});
        w.Click("导出EXCEL", page);
        w.ChooseMenuItem("导出当前页(EXCEL)");
        ASSERT_TRUE(w.WaitUntil(
            [&] {
                // Cells are kept as bytes or as UTF-16, as the writer chooses.
                const std::string book = FrontFileBytes(path);
                return book.find("QZ004") != std::string::npos ||
                       book.find(FrontUtf16("QZ004")) != std::string::npos;
            },
            20000))
            << "the workbook holds no front warehouse";

        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("EXCEL导入", page);
        const HWND chooser = w.ExpectWindow("模板选择");
        const FakeCall templates = w.ExpectCall("/api/queryTemp");
        EXPECT_TRUE(FrontSends(templates, R"("type":"wmns_front")")) << templates.json;
        platform::test::PushFileAnswer({workbook});
        w.DoubleClick("前置仓导入模板", chooser);
        const HWND importer = w.ExpectWindow("托运单导入");
        w.Expect("共读取3条记录", importer);
        w.MarkCalls();
        w.Click("开始", importer);
        const FakeCall imported = w.ExpectCall("/api/insertWMSFront");
        EXPECT_TRUE(FrontSends(imported, R"("front_number":"QZ006")")) << imported.json;
        EXPECT_TRUE(FrontSends(imported, R"("is_import":"1")")) << imported.json;
        // The two new ones are kept; the code the service holds already is refused.
        EXPECT_TRUE(w.WaitUntil([&w] {
            return !WmsFrontRow(w.Service().RecordStore(), "QZ006").empty() &&
                   !WmsFrontRow(w.Service().RecordStore(), "QZ007").empty();
        }));
        EXPECT_EQ(WmsFrontRow(w.Service().RecordStore(), "QZ007")["front_name"], FrontUtf8(u8"九堡前置仓"));
        EXPECT_EQ(WmsFrontRows(w.Service().RecordStore()).size(), 6U);
        w.SavePng(importer, "wms-front-import");
    });
}

// Shows: 前置仓 shows its stock in the goods' units, queried by code
TEST(FrontWarehouseWalk, FrontStockShowsItsQuantitiesInTheGoodsUnitsAndIsQueriedByCode)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "前置仓");
        (void)w.ExpectCall("/api/queryWMSFrontStock");
        HWND grid = w.Grid("SP-1003");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        const HWND page = w.Root(grid);
        // 125 pieces at 24 to a box; a row without stock keeps the service's text.
        w.ExpectInRow(grid, RowOf(w, grid, "SP-1003"), "5箱5件");
        w.ExpectInRow(grid, RowOf(w, grid, "HD-DT150"), "待盘点");
        w.ExpectInRow(grid, RowOf(w, grid, "DQ-2201"), "4箱");
        for (const char* absent : {"移库", "冻结", "解冻"})
            EXPECT_FALSE(w.Find(absent, page)) << platform::GbkToUtf8String(absent);
        w.Expect("EXCEL导入", page);
        w.SavePng(page, "wms-front-stock");
        walk_picture::ExpectButtonClear(w, page, "导出EXCEL");
        walk_picture::ExpectButtonClear(w, page, "查询");

        ExpectIdle(w, grid);
        w.TypeInto("前置仓编码:", "QZ002");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall queried = w.ExpectCall("/api/queryWMSFrontStock");
        EXPECT_TRUE(FrontSends(queried, R"("front_number":"QZ002")")) << queried.json;
        w.ExpectGone("SP-1003", page);
        w.ExpectRows(grid, 2);
        w.ExpectInRow(grid, RowOf(w, grid, "SP-1004"), "860.5kg");
    });
}

} // namespace front_warehouse_walk
