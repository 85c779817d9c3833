// 商品管理 of the purchase-sales-stock ledger: the catalogue from its tile, goods frozen and taken
// off the shelf after their questions, each verb for its own rows; a goods item entered in the
// editor with its package weight derived and saved; a stored one viewed, modified and saved;
// goods read from a workbook and sent to the goods import (a repeated number left out and
// counted); a ticked goods item's label asked for in the label dialog and printed to PDF.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/LabelTemplates.h"
#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkPictureChecks.h"

#include "tests/support/FakeImportRecords.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServicePss.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/goods/WarehouseGoodsInfoDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pss_goods_walk
{

std::string PssGoodsField(Walkthrough& w, const char* id, const char* field)
{
    return StoredRecord(w.Service(), kPssGoodsRecords, id)[field];
}

HWND OpenPssGoodsPage(Walkthrough& w)
{
    w.LogIn("pssclerk");
    w.MarkCalls();
    OpenFarTile(w, "商品管理");
    const FakeCall first = w.ExpectCall("/api/queryPSSGoods");
    // 全部 in both flag filters sends neither flag.
    EXPECT_EQ(first.json.find("is_off"), std::string::npos) << first.json;
    EXPECT_EQ(first.json.find("is_hold"), std::string::npos) << first.json;
    HWND grid = w.Grid("ZT-1001");
    if (grid == nullptr)
        return nullptr;
    w.ExpectInRow(grid, RowOf(w, grid, "ZT-1001"), "不锈钢保温杯 500ml");
    MasterExpectNoListOpen(w, grid);
    return grid;
}

// Shows: 商品管理 (进销存) freezes and takes off the shelf the ticked goods
TEST(PssGoodsWalk, TickedGoodsAreFrozenAndTakenOffTheShelfEachForItsOwnRows)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPssGoodsPage(w);
        ASSERT_NE(grid, nullptr);
        w.SavePng(w.Root(grid), "pss-goods-list");

        // A free and a frozen goods ticked: both verbs are offered, neither is off the shelf.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "ZT-1001"));
        w.TickRow(grid, RowOf(w, grid, "ZT-1002"));
        w.ExpectEnabled("冻结", w.Root(grid));
        w.ExpectEnabled("解冻", w.Root(grid));
        w.ExpectDisabled("上架", w.Root(grid));
        w.ExpectDisabled("删除", w.Root(grid));
        const FakeCall hold =
            MasterAnswerYes(w, grid, "冻结", "您确认要【冻结】选择的商品吗？", "/api/holdPSSGoods");
        EXPECT_TRUE(MasterSends(hold, R"("id":"8101")")) << hold.json;
        EXPECT_FALSE(MasterSends(hold, R"("id":"8102")")) << hold.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return PssGoodsField(w, "8101", "is_hold") == "1"; }));

        // 下架 takes the two on the shelf; then 删除 is offered and posts them.
        const FakeCall off =
            MasterAnswerYes(w, grid, "下架", "您确认要【下架】选择的商品吗？", "/api/offPSSGoods");
        EXPECT_TRUE(MasterSends(off, R"("id":"8101")")) << off.json;
        EXPECT_TRUE(MasterSends(off, R"("id":"8102")")) << off.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return PssGoodsField(w, "8102", "is_off") == "1"; }));
        ExpectIdle(w, grid);
        w.ExpectEnabled("删除", w.Root(grid));
        w.ExpectDisabled("下架", w.Root(grid));
        w.SavePng(w.Root(grid), "pss-goods-list-off-shelf");
        // Both are off the shelf now: 删除 takes them.
        const FakeCall removed =
            MasterAnswerYes(w, grid, "删除", "您确认要【删除】选择的商品吗？", "/api/deletePSSGoods");
        EXPECT_TRUE(MasterSends(removed, R"("id":"8101")")) << removed.json;
        EXPECT_TRUE(MasterSends(removed, R"("id":"8102")")) << removed.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return PssGoodsField(w, "8101", "id").empty(); }));
        ExpectIdle(w, grid);
        w.ExpectGone("ZT-1001", w.Root(grid));
    });
}

// Shows: 商品管理 enters a goods item with its package weight
TEST(PssGoodsWalk, ANewGoodsItemIsEnteredWithItsPackageWeightAndSaved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPssGoodsPage(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新增商品");
        w.ExpectCall("/api/queryRZSupplier");
        MasterChoose(w, editor, "供应商名称:", "上海申联物流有限公司");
        w.TypeInto("商品编码:", "SL-3010");
        w.TypeInto("商品名称:", "挂面 龙须 1kg");
        w.TypeInto("件数单位:", "包");
        // Weight times the whole pieces, with six decimals.
        w.TypeInto("单品重量:", "1.5");
        w.TypeInto("包装件数:", "10");
        w.Expect("15", editor);
        MasterChoose(w, editor, "库存计量:", "按件");
        w.SavePng(editor, "pss-goods-editor-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertPSSGoods");
        for (const char* field :
             {R"("supplier_id":"4203")", R"("number":"SL-3010")", R"("name":"挂面 龙须 1kg")",
              R"("package_weight":15)", R"("stock_meter":"piece")", R"("unit":"包")"})
            EXPECT_TRUE(MasterSends(saved, field)) << platform::GbkToUtf8String(field) << "\n" << saved.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return !w.Service().RecordStore().Query(kPssGoodsRecords, {{"number", {"SL-3010"}}}).empty();
        }));
        w.Click("退出", editor);
        w.ExpectGone("新增商品");
        // The page hears of the new goods and shows it.
        w.Expect("SL-3010", w.Root(grid));
    });
}

// Shows: 商品管理: a stored goods item is viewed, modified and saved
TEST(PssGoodsWalk, AStoredGoodsItemIsViewedThenModifiedAndSaved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPssGoodsPage(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClick("SL-3002", w.Root(grid));
        const HWND editor = w.ExpectWindow("商品信息");
        const FakeCall loaded = w.ExpectCall("/api/queryPSSGoods");
        EXPECT_TRUE(MasterSends(loaded, R"("id":"8107")")) << loaded.json;
        w.Expect("花生油 一级压榨", editor);
        // A view saves nothing until 修改.
        w.ExpectDisabled("保存", editor);
        w.Click("修改", editor);
        w.TypeInto("包装件数:", "6");
        w.Expect("27.6", editor);
        w.ExpectEnabled("保存", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updatePSSGoods");
        EXPECT_TRUE(MasterSends(saved, R"("id":"8107")")) << saved.json;
        EXPECT_TRUE(MasterSends(saved, R"("package_weight":27.6)")) << saved.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return PssGoodsField(w, "8107", "package_piece") == "6"; }));
        w.Click("退出", editor);
    });
}

// Shows: 商品管理 imports goods through 进销存商品导入模板, a repeated number left out
TEST(PssGoodsWalk, GoodsAreImportedFromAWorkbookWithARepeatedNumberLeftOut)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    const std::string workbook = WriteSampleXls(walk, "pss-goods.xls",
                                                {{"商品编码", "商品名称", "规格", "品牌"},
                                                 {"ZT-2001", "保温饭盒 1L", "1L*12", "振通"},
                                                 {"ZT-2002", "玻璃水杯 350ml", "350ml*24", "振通"},
                                                 {"ZT-2001", "保温饭盒二", "1L*12", "振通"}});
    walk.Run([&](Walkthrough& w) {
        HWND grid = OpenPssGoodsPage(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("EXCEL导入", w.Root(grid));
        HWND chooser = w.ExpectWindow("模板选择");
        const FakeCall list = w.ExpectCall("/api/queryTemp");
        EXPECT_TRUE(MasterSends(list, R"("type":"pss_goods")")) << list.json;
        platform::test::PushFileAnswer({workbook});
        w.DoubleClick("进销存商品导入模板", chooser);
        HWND dialog = w.ExpectWindow("商品信息导入");
        w.Expect("共读取2条记录，另有1行单号重复未导入", dialog);
        w.SavePng(dialog, "pss-goods-import-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        w.Expect("导入成功！");
        w.Click("确定");
        (void)w.ExpectCall("/api/importPSSGoods");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("number"), "ZT-2001");
        EXPECT_EQ(received[0].at("name"), platform::GbkToUtf8String("保温饭盒 1L"));
        EXPECT_EQ(received[1].at("number"), "ZT-2002");
        EXPECT_EQ(received[1].at("brand"), platform::GbkToUtf8String("振通"));
        w.Click("×", dialog);
        w.ExpectGone("导入成功！");
    });
}

// Shows: 商品管理's 打印标签 prints the ticked goods item's label to PDF, its bar code the number
TEST(PssGoodsWalk, TheTickedGoodsLabelIsAskedForAndPrintsWithABarCodeOfItsNumber)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    std::unique_ptr<CControlItem> goodsLabel(CWarehouseGoodsInfoDlg::CreateGoodsLabelTemplate());
    ServeTemplates(walk.Service(), DemoTemplatesWithLabels({{"4401", "wms_goods_label", "商品标签",
                                                             goodsLabel->WriteXml().str()}}));
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPssGoodsPage(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        // The flag filters show their whole first entry; the list behind none of them stands
        // over the label button.
        for (const char* caption : {"下架:", "冻结:"})
            walk_picture::ExpectBesideCaption(w, w.Root(grid), caption, "全部");
        w.TickRow(grid, RowOf(w, grid, "ZT-1002"));
        w.Click("打印标签", w.Root(grid));
        const HWND dialog = w.ExpectWindow("打印商品标签");
        w.Expect("商品标签", dialog);
        w.TypeInto("打印份数:", "1");
        w.SavePng(dialog, "pss-goods-label-dialog");
        w.Click("确定", dialog);
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("pss-goods-label.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        // pdftotext reads 马 as its radical form; the rest of the name is plain.
        EXPECT_NE(text.find(Utf8("陶瓷")), std::string::npos) << text;
        EXPECT_NE(text.find("350ml"), std::string::npos) << text;
        EXPECT_EQ(text.find(Utf8("不锈钢")), std::string::npos) << "only the ticked goods prints";
        EXPECT_EQ(PdfInfoValue(pdf, "Pages"), "1");
        EXPECT_EQ(LabelBarCode(pdf, w.Folder().File("pss-goods-label")), "ZT-1002");
    });
}

} // namespace pss_goods_walk
