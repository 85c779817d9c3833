// Labels of the warehouse master data, printed to PDF through the demo's printer: 库位管理's 打印
// makes one label per ticked location, each with its own code; 货品管理's 打印标签 asks for the
// template and copies in 打印商品标签 and prints the ticked goods item's label, whose bar code
// scans to its number.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/LabelTemplates.h"
#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/goods/WarehouseGoodsInfoDlg.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace wms_label_print_walk
{

// A 60 x 40 mm location label with the code in 14 pt, as the designer saves it (UTF-8).
std::string LocationLabel()
{
    return "<item><type>table</type><name>WMS_LOCATION_PRINTER</name><value_rc><left>0</left><top>0</top>"
           "<right>600</right><bottom>400</bottom></value_rc><item><type>edit</type><name>code</name>"
           "<value_font_name>" +
           Utf8("微软雅黑") +
           "</value_font_name><value_font_size>14</value_font_size><value_rc><left>50</left><top>100</top>"
           "<right>550</right><bottom>250</bottom></value_rc></item></item>";
}

// The demo's templates with a location label and the goods editor's default goods label beside.
std::shared_ptr<CAPPParamItem> TemplatesWithLabels()
{
    std::unique_ptr<CControlItem> goodsLabel(CWarehouseGoodsInfoDlg::CreateGoodsLabelTemplate());
    return DemoTemplatesWithLabels({{"4301", "wms_location_label", "库位标签", LocationLabel()},
                                    {"4401", "wms_goods_label", "商品标签", goodsLabel->WriteXml().str()}});
}

// Shows: 库位管理's 打印 prints a label for each ticked location
TEST(WmsLabelPrintWalk, EachTickedLocationPrintsItsOwnLabel)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeTemplates(walk.Service(), TemplatesWithLabels());
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库位管理");
        HWND grid = w.Grid("A-01-1-01");
        ASSERT_NE(grid, nullptr);
        MasterExpectNoListOpen(w, grid);
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "A-02-1-02"));
        w.TickRow(grid, RowOf(w, grid, "B-01-2-03"));
        w.Click("打印", w.Root(grid));
        // Each label carries its own code and not the other's.
        const struct {
            const char* code;
            const char* other;
        } labels[] = {{"A-02-1-02", "B-01-2-03"}, {"B-01-2-03", "A-02-1-02"}};
        for (const auto& label : labels) {
            SCOPED_TRACE(label.code);
            w.ExpectFileDialog();
            const std::string pdf = w.Folder().File(std::string("location-") + label.code + ".pdf");
            // One job per label: the next picker may come at once.
            w.AnswerFileDialogOfRun(pdf);
            const std::string text = PdfText(w, pdf);
            EXPECT_NE(text.find(label.code), std::string::npos) << text;
            EXPECT_EQ(text.find(label.other), std::string::npos) << text;
            EXPECT_EQ(std::count(text.begin(), text.end(), '-'), 3) << text;
            EXPECT_EQ(PdfInfoValue(pdf, "Pages"), "1");
        }
    });
}

// Shows: 货品管理's 打印标签 prints the ticked goods item's label with its bar code
TEST(WmsLabelPrintWalk, TheTickedGoodsItemsLabelPrintsWithABarCodeOfItsNumber)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeTemplates(walk.Service(), TemplatesWithLabels());
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "货品管理");
        HWND grid = w.Grid("TH-3001");
        ASSERT_NE(grid, nullptr);
        MasterExpectNoListOpen(w, grid);
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "TH-3001"));
        w.Click("打印标签", w.Root(grid));
        const HWND dialog = w.ExpectWindow("打印商品标签");
        w.Expect("商品标签", dialog);
        w.TypeInto("打印份数:", "1");
        w.SavePng(dialog, "goods-label-dialog");
        w.Click("确定", dialog);
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("goods-label.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        for (const char* shown : {"电热", "电器有限公司"})
            EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << shown << "\n" << text;
        EXPECT_EQ(PdfInfoValue(pdf, "Pages"), "1");
        EXPECT_EQ(LabelBarCode(pdf, w.Folder().File("goods-label")), "TH-3001");
    });
}

} // namespace wms_label_print_walk
