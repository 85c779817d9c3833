// EXCEL导入 on 库位管理: the sample location template chosen, a workbook of locations sent with
// the chosen warehouse; a location without its code stops with its message and sends nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/ImportWalkSteps.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WaybillWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "tests/support/FakeImportShelf.h"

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
void ExpectRefused(Walkthrough& w, HWND dialog, const std::string& message, const char* path, size_t sentBefore)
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

TEST(ExcelWmsStockWalk, LocationsAreSentForTheChosenWarehouseAndALocationWithoutItsCodeSendsNothing)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    const std::string workbook = WriteSampleXls(walk, "locations.xls", kLocations);
    const std::string refused = WriteSampleXls(walk, "locations-no-code.xls", kLocationWithoutCode);
    walk.Run([&](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "库位管理");
        HWND grid = w.Grid("A-01-1-01");
        ASSERT_NE(grid, nullptr);
        if (const Spot open = w.Find("全部"); open && w.Root(open.window) != w.Root(grid))
            w.Click("库位编码:");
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
        ExpectRefused(w, dialog, "【库位编码】不能为空，请把为空的填写后再导入！", "/api/importWMSLocation", 1);
        EXPECT_EQ(w.Service().Imports().Received().size(), 3u);
    });
}

} // namespace excel_wms_stock_walk
