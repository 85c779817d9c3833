// Labels of the warehouse master data, printed to PDF through the demo's printer: 库位管理's 打印
// makes one label per ticked location, each with its own code; 货品管理's 打印标签 asks for the
// template and copies in 打印商品标签 and prints the ticked goods item's label, whose bar code
// scans to its number.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/goods/WarehouseGoodsInfoDlg.h"
#include "platform/CodePage.h"
#include "src/Json.h"
#include "src/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
    auto served = std::make_shared<CAPPParamItem>();
    const std::string text = FakeService::FixtureText("api_queryBillTemp.json");
    (void)ParseJsonText(served.get(), text.c_str(), static_cast<int>(text.size()));
    CAPPParamItem* items = served->FindChild("items");
    const std::string department = items->children.front()->GetChildValue("department_id");
    std::unique_ptr<CControlItem> goodsLabel(CWarehouseGoodsInfoDlg::CreateGoodsLabelTemplate());
    const struct {
        const char* id;
        const char* type;
        const char* name;
        std::string content;
    } labels[] = {{"4301", "wms_location_label", "库位标签", LocationLabel()},
                  {"4401", "wms_goods_label", "商品标签", goodsLabel->WriteXml().str()}};
    for (const auto& label : labels) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", label.id);
        item->AddChild("company_id", items->children.front()->GetChildValue("company_id"));
        item->AddChild("department_id", department);
        item->AddChild("type", label.type);
        item->AddChild("name", Utf8(label.name));
        item->AddChild("version", "1");
        item->AddChild("is_used", "1");
        item->AddChild("content", label.content);
    }
    return served;
}

std::string CommandOutput(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            text += buffer;
        (void)pclose(pipe);
    }
    return text;
}

TEST(WmsLabelPrintWalk, EachTickedLocationPrintsItsOwnLabel)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeTemplates(walk.Service(), TemplatesWithLabels());
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "库位管理");
        HWND grid = w.Grid("A-01-1-01");
        ASSERT_NE(grid, nullptr);
        if (const Spot open = w.Find("全部"); open && w.Root(open.window) != w.Root(grid))
            w.Click("库位编码:");
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "A-02-1-02"));
        w.TickRow(grid, RowOf(w, grid, "B-01-2-03"));
        w.Click("打印", w.Root(grid));
        // pdftotext reads the code's letters and dashes but gives its digits as blanks (the
        // page shows them): each label is told by its own row letter.
        const struct {
            const char* code;
            const char* own;
            const char* other;
        } labels[] = {{"A-02-1-02", "A-", "B-"}, {"B-01-2-03", "B-", "A-"}};
        for (const auto& label : labels) {
            SCOPED_TRACE(label.code);
            w.ExpectFileDialog();
            const std::string pdf = w.Folder().File(std::string("location-") + label.code + ".pdf");
            // One job per label: the next picker may come at once.
            w.AnswerFileDialogOfRun(pdf);
            const std::string text = PdfText(w, pdf);
            EXPECT_NE(text.find(label.own), std::string::npos) << text;
            EXPECT_EQ(text.find(label.other), std::string::npos) << text;
            EXPECT_EQ(std::count(text.begin(), text.end(), '-'), 3) << text;
            EXPECT_EQ(PdfInfoValue(pdf, "Pages"), "1");
        }
    });
}

TEST(WmsLabelPrintWalk, TheTickedGoodsItemsLabelPrintsWithABarCodeOfItsNumber)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeTemplates(walk.Service(), TemplatesWithLabels());
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "货品管理");
        HWND grid = w.Grid("TH-3001");
        ASSERT_NE(grid, nullptr);
        if (const Spot open = w.Find("全部"); open && w.Root(open.window) != w.Root(grid))
            w.Click("商品列表：");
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
        const std::string png = w.Folder().File("goods-label");
        (void)CommandOutput("pdftoppm -r 300 -png '" + pdf + "' '" + png + "'");
        EXPECT_EQ(CommandOutput("zbarimg --raw -q '" + png + "-1.png'"), "TH-3001\n");
    });
}

} // namespace wms_label_print_walk
