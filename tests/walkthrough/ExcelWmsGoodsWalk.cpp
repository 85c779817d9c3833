// EXCEL导入 on 货品管理: the goods template chosen, a workbook of goods read (a number given twice
// is left out and counted) and sent to the goods import, and listed once the page is asked again;
// a row without its name stops the import, naming the row, and sends nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace excel_wms_goods_walk
{

// The dialog's question whether to stop the import; its box.
HWND ExpectStopQuestion(Walkthrough& w)
{
    if (const Spot asked = ExpectTextHolding(w, "是否停止导入？"))
        return w.Root(asked.window);
    ADD_FAILURE() << "no question whether to stop the import";
    return nullptr;
}

HWND OpenGoodsImport(Walkthrough& w, HWND grid, const std::string& workbook)
{
    w.MarkCalls();
    w.Click("EXCEL导入", w.Root(grid));
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(R"("type":"wms_goods")"), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick("商品导入模板", chooser);
    return w.ExpectWindow("仓储商品信息导入");
}

// Shows: 货品管理 → EXCEL导入 leaves out and counts repeats and lists the goods after 查询; a row without its name stops the import
TEST(ExcelWmsGoodsWalk, GoodsAreReadWithRepeatsCountedAndSentAndARowWithoutItsNameSendsNothing)
{
    Walkthrough walk(1600, 900);
    const std::string good = WriteSampleXls(walk, "goods.xls",
                                            {{"商品编号", "商品名称", "规格", "包装单位"},
                                             {"G-2001", "冷冻牛腱", "1kg*10", "箱"},
                                             {"G-2002", "冷冻羊排", "500g*20", "箱"},
                                             {"G-2001", "冷冻牛腱二", "1kg*10", "箱"}});
    const std::string bad = WriteWalkFile(
        walk, "goods-no-name.xlsx",
        SampleXlsxOf({{"商品编号", "商品名称", "规格"}, {"G-2003", "冷冻鸡翅", "1kg"}, {"", "#N/A", "1kg"}}));
    walk.Run([&](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "货品管理");
        HWND grid = w.Grid("TH-3001");
        ASSERT_NE(grid, nullptr);
        MasterExpectNoListOpen(w, grid);

        HWND dialog = OpenGoodsImport(w, grid, good);
        w.Expect("共读取2条记录，另有1行单号重复未导入", dialog);
        w.SavePng(dialog, "excel-goods-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/importWMSGoods");
        EXPECT_NE(sent.json.find(R"("is_import":"1")"), std::string::npos) << sent.json;
        w.Expect("导入成功！");
        w.Click("确定");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("number"), "G-2001");
        EXPECT_EQ(received[0].at("name"), platform::GbkToUtf8String("冷冻牛腱"));
        EXPECT_EQ(received[1].at("number"), "G-2002");
        w.Click("×", dialog);
        w.ExpectGone("待导入数据列表:");
        // Asked again, 货品管理 lists the imported goods among its own.
        w.Click("查询");
        w.ExpectCell(grid, "G-2001");
        w.ExpectCell(grid, "冷冻羊排");

        dialog = OpenGoodsImport(w, grid, bad);
        w.Expect("【商品编号】为的【商品名称】为空，请把为空的填写后再导入！第2行");
        w.Click("确定");
        w.Click("开始", dialog);
        w.Click("×", dialog);
        HWND question = ExpectStopQuestion(w);
        ASSERT_NE(question, nullptr);
        w.Click("是", question);
        w.ExpectGone("待导入数据列表:");
        EXPECT_EQ(w.Service().CallsTo("/api/importWMSGoods").size(), 1u) << "the refused sheet sent nothing";
        EXPECT_EQ(w.Service().Imports().Received().size(), 2u);
    });
}

} // namespace excel_wms_goods_walk
