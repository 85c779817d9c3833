// EXCEL导入 on 库位管理: the sample location template chosen, a workbook of locations sent with
// the chosen warehouse; a location without its code stops with its message and sends nothing.
// EXCEL导入 on 库存管理's 库位库存 (its Excel buttons clear of the query bar's): a workbook of
// initial stock sent with the session's warehouse and the per-piece weight of goods counted by
// piece; a weight that is no number stops the sheet with its message and sends nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/ImportWalkSteps.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace excel_wms_stock_walk
{

HWND OpenImport(Walkthrough& w, HWND page, const char* kind, const char* templateName, const char* title,
                const std::string& workbook)
{
    w.MarkCalls();
    w.Click("EXCEL导入", page);
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(std::string(R"("type":")") + kind + "\""), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick(templateName, chooser);
    return w.ExpectWindow(title);
}

// The refused sheet: its message, then the dialog closed with nothing sent.
void ExpectRefused(Walkthrough& w, HWND dialog, const std::string& message, const char* path,
                   size_t sentBefore)
{
    w.Expect(message);
    w.Click("确定");
    CloseRefusedImport(w, dialog);
    EXPECT_EQ(w.Service().CallsTo(path).size(), sentBefore) << "the refused sheet sent nothing";
}

const SampleSheet kLocations = {
    {"编码", "库区", "通道", "排", "列", "层"},
    {"C-01-1-01", "C区", "C1", "1", "1", "1"},
    {"C-01-1-02", "C区", "C1", "1", "2", "1"},
    {"C-02-1-01", "C区", "C2", "2", "1", "1"},
};

const SampleSheet kLocationWithoutCode = {
    {"编码", "库区", "通道", "排", "列", "层"},
    {"C-03-1-01", "C区", "C3", "3", "1", "1"},
    {"", "C区", "C3", "3", "2", "1"},
};

// Shows: 库位管理 → EXCEL导入 sends locations; one without its code sends nothing
TEST(ExcelWmsStockWalk, LocationsAreSentForTheChosenWarehouseAndALocationWithoutItsCodeSendsNothing)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    const std::string workbook = WriteSampleXls(walk, "locations.xls", kLocations);
    const std::string refused = WriteSampleXls(walk, "locations-no-code.xls", kLocationWithoutCode);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库位管理");
        HWND grid = w.Grid("A-01-1-01");
        ASSERT_NE(grid, nullptr);
        MasterExpectNoListOpen(w, grid);
        ExpectIdle(w, grid);

        HWND dialog = OpenImport(w, w.Root(grid), "wms_location", "库位导入模板", "仓储库位导入", workbook);
        w.Expect("共读取3条记录", dialog);
        w.SavePng(dialog, "excel-locations-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        w.Expect("导入成功！");
        w.Click("确定");
        (void)w.ExpectCall("/api/importWMSLocation");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 3u);
        EXPECT_EQ(received[0].at("code"), "C-01-1-01");
        EXPECT_EQ(received[0].at("zone"), platform::GbkToUtf8String("C区"));
        EXPECT_EQ(received[1].at("x"), "2");
        EXPECT_EQ(received[2].at("lane"), "C2");
        for (const auto& row : received)
            EXPECT_EQ(row.at("warehouse_id"), "301");
        w.Click("×", dialog);
        w.ExpectGone("导入成功！");

        dialog = OpenImport(w, w.Root(grid), "wms_location", "库位导入模板", "仓储库位导入", refused);
        ExpectRefused(w, dialog, "【库位编码】不能为空，请把为空的填写后再导入！", "/api/importWMSLocation",
                      1);
        EXPECT_EQ(w.Service().Imports().Received().size(), 3u);
    });
}

const SampleSheet kInitialStock = {
    {"商品编码", "商品名称", "库位", "批号", "库存计量", "库存", "重量", "体积"},
    {"dq-2201", "电热水壶 1.7L", "E-01-03", "B20261101", "piece", "24", "36.5", "0.48"},
    {"DQ-2205", "电饭煲 4L", "E-01-04", "B20261102", "piece", "10", "42", "0.6"},
    {"SP-1004", "粘胶短纤", "D-01-04", "", "weight", "860.5", "860.5", "1.2"},
};

const SampleSheet kInitialStockBadWeight = {
    {"商品编码", "商品名称", "库位", "批号", "库存计量", "库存", "重量", "体积"},
    {"DQ-2201", "电热水壶 1.7L", "E-01-03", "B20261101", "piece", "24", "36.5", "0.48"},
    {"DQ-2205", "电饭煲 4L", "E-01-04", "B20261102", "piece", "10", "42kg", "0.6"},
};

// Shows: 库位库存 → EXCEL导入 sends initial stock; a weight that is no number sends nothing
TEST(ExcelWmsStockWalk, InitialStockIsSentFromTheLocationStockTabAndAWeightThatIsNoNumberSendsNothing)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    const std::string workbook = WriteSampleXls(walk, "initial-stock.xls", kInitialStock);
    const std::string refused = WriteSampleXls(walk, "initial-stock-bad-weight.xls", kInitialStockBadWeight);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);
        w.Click("库位库存");
        w.Expect("告警库存:");
        HWND located = w.Grid("2026-11-15 08:30:00");
        ASSERT_NE(located, nullptr);
        ExpectIdle(w, located);
        const HWND page = w.Root(located);
        w.SavePng(page, "stock-location-tab-excel");
        // The three Excel buttons stand clear of the query buttons and of each other.
        for (const char* button : {"模版管理", "EXCEL导入", "导出EXCEL", "查询", "删除初始库存"})
            walk_picture::ExpectButtonClear(w, page, button);

        HWND dialog =
            OpenImport(w, page, "wms_goods_stock", "初始库存导入模板", "仓储初始库存导入", workbook);
        w.Expect("共读取3条记录", dialog);
        w.SavePng(dialog, "excel-initial-stock-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        w.Expect("导入成功！");
        w.Click("确定");
        (void)w.ExpectCall("/api/importWMSInventory");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 3u);
        // Goods numbers go up in capitals; the stock is the session's warehouse's.
        EXPECT_EQ(received[0].at("number"), "DQ-2201");
        EXPECT_EQ(received[0].at("warehouse_location_code"), "E-01-03");
        EXPECT_EQ(received[0].at("batch"), "B20261101");
        EXPECT_EQ(received[0].at("item_weight"), "1.520833");
        EXPECT_EQ(received[1].at("item_weight"), "4.200000");
        // Stock kept by weight has no per-piece weight.
        EXPECT_EQ(received[2].count("item_weight"), 0u);
        EXPECT_EQ(received[2].at("name"), platform::GbkToUtf8String("粘胶短纤"));
        for (const auto& row : received)
            EXPECT_EQ(row.at("warehouse_id"), "301");
        w.Click("×", dialog);
        w.ExpectGone("导入成功！");

        dialog = OpenImport(w, page, "wms_goods_stock", "初始库存导入模板", "仓储初始库存导入", refused);
        ExpectRefused(w, dialog, "【重量】值为42kg字段值有误！", "/api/importWMSInventory", 1);
        EXPECT_EQ(w.Service().Imports().Received().size(), 3u);
    });
}

} // namespace excel_wms_stock_walk
