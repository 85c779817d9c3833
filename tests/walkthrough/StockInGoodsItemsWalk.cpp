// A stored 入库单 from its list: the goods items coloured by planned against actual quantity and
// put on one location at once with 批量上架 (a service refusal shown, nothing changed), then taken
// off again with 取消批量上架; the current goods line's pallet and goods labels printed through
// the branch's label templates; and the order printed on its built-in stock-in note.

#include "tests/walkthrough/LabelTemplates.h"
#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/StockInWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/goods/WarehouseGoodsInfoDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace stock_in_goods_items_walk
{

// A goods item's shelf flag as the service keeps it.
std::string ShelfFlagOf(Walkthrough& w, const char* id)
{
    const auto item = w.Service().RecordStore().Find(kWmsGoodsItemRecords, id);
    return item && item->count("is_off") ? item->at("is_off") : std::string();
}

constexpr COLORREF kAsPlanned = RGB(204, 204, 204);
constexpr COLORREF kPartly = RGB(152, 245, 152);
constexpr COLORREF kNotYet = RGB(255, 204, 204);

// Pixels of the colour along the data row that shows the text, across the grid.
int ColouredAlong(Walkthrough& w, HWND grid, const std::string& text, COLORREF colour)
{
    const HWND top = w.Root(grid);
    const platform::test::Snapshot shot = w.Render(top);
    const RECT frame = WindowRectOf(w, top);
    const RECT list = WindowRectOf(w, grid);
    const Spot shown = w.Expect(text, grid);
    int coloured = 0;
    for (int y = shown.box.top; y < shown.box.bottom; ++y)
        for (int x = list.left; x < list.right; x += 2)
            coloured += shot.Pixel(x - frame.left, y - frame.top) == colour ? 1 : 0;
    return coloured;
}

// The goods items page of the order's editor.
HWND OpenGoodsItems(Walkthrough& w, HWND editor)
{
    w.Click("商品列表", editor);
    HWND items = w.Grid("HD-DT450");
    if (items == nullptr) {
        ADD_FAILURE() << "the goods items do not show";
        return nullptr;
    }
    w.ExpectRows(items, 3);
    ExpectIdle(w, items);
    return items;
}

// 批量上架 → 选择库位 → the typed location → 确定.
void PutAllOn(Walkthrough& w, HWND editor, const std::string& location)
{
    w.Click("批量上架", editor);
    HWND picker = w.ExpectWindow("选择库位");
    ExpectIdle(w, picker);
    // The typed code looks the warehouse's locations up and drops their list down; a click on
    // the caption beside closes the list, as it would for a person, before 确定.
    w.MarkCalls();
    w.TypeInto("库位:", location);
    (void)w.ExpectCall("/api/searchWMSLocation");
    ExpectIdle(w, picker);
    w.ClickAt(w.Expect("库位:", picker).Centre());
    w.SavePng(picker, "stock-in-batch-put-on-location");
    w.Click("确定", picker);
    w.ExpectGone("库位:");
}

std::vector<std::string> ItemIdsOf(const FakeCall& call)
{
    std::vector<std::string> ids;
    for (const char* id : {"830011", "830012", "830013"})
        if (call.json.find(std::string(R"("id":")") + id + "\"") != std::string::npos)
            ids.push_back(id);
    return ids;
}

// Shows: 入库单 → 商品列表 colours items by quantity; 批量上架 and 取消批量上架 shelve them at once
TEST(StockInGoodsItemsWalk, ItemsAreColouredByTheirQuantitiesAndPutOnOneLocationAtOnce)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    ServeItemisedStockIn(walk);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenStockInEditor(w, "RK202612170001");
        ASSERT_NE(editor, nullptr);
        HWND items = OpenGoodsItems(w, editor);
        ASSERT_NE(items, nullptr);
        w.SavePng(editor, "stock-in-goods-items");
        // Twelve of twelve as planned, five of eight in part, none of six not yet.
        const struct {
            const char* name;
            COLORREF own;
        } rows[] = {{"涤纶长丝150D", kAsPlanned}, {"涤纶长丝300D", kPartly}, {"涤纶长丝450D", kNotYet}};
        for (const auto& row : rows) {
            SCOPED_TRACE(Utf8(row.name));
            EXPECT_GT(ColouredAlong(w, items, row.name, row.own), 40);
            for (const COLORREF other : {kAsPlanned, kPartly, kNotYet})
                if (other != row.own) {
                    EXPECT_EQ(ColouredAlong(w, items, row.name, other), 0);
                }
        }
        // One item is open (on none of the shelves): the batch put-on and its undoing are offered.
        w.ExpectEnabled("批量上架", editor);
        w.ExpectEnabled("取消批量上架", editor);

        // With HD-DT300 on its shelf already, the service refuses the batch whole: its word
        // shows and the items stay as they were.
        w.MarkCalls();
        PutAllOn(w, editor, "A-02-05");
        const FakeCall refused = w.ExpectCall("/api/v1/wms/goods/on");
        EXPECT_EQ(ItemIdsOf(refused), (std::vector<std::string>{"830011", "830012", "830013"}))
            << refused.json;
        HWND box = w.Root(w.Expect("【商品已上架】").window);
        w.Click("确定", box);
        w.ExpectGone("【商品已上架】");
        EXPECT_EQ(ShelfFlagOf(w, "830011"), "0");

        // Its put-on taken back first (the current row, after the question), the batch goes.
        ExpectIdle(w, items);
        w.ClickAt(w.Rows(items)[RowOf(w, items, "HD-DT300")].cells[2].Centre());
        w.MarkCalls();
        w.Click("取消上架", editor);
        w.Click("是", w.Root(w.Expect("您确认要对该商品做取消上架吗？").window));
        const FakeCall undone = w.ExpectCall("/api/v1/wms/goods/unon");
        EXPECT_EQ(ItemIdsOf(undone), std::vector<std::string>{"830012"}) << undone.json;
        EXPECT_TRUE(w.WaitUntil([&] { return ShelfFlagOf(w, "830012") == "0"; }));
        ExpectIdle(w, items);

        w.MarkCalls();
        PutAllOn(w, editor, "A-02-05");
        const FakeCall put = w.ExpectCall("/api/v1/wms/goods/on");
        EXPECT_EQ(ItemIdsOf(put), (std::vector<std::string>{"830011", "830012", "830013"})) << put.json;
        for (
            const char* line :
            {R"({"number":"HD-DT150","warehouse_location_code":"A-02-05","warehouse_id":"301","quantity":"12")",
             R"({"number":"HD-DT300","warehouse_location_code":"A-02-05","warehouse_id":"301","quantity":"8")",
             R"({"number":"HD-DT450","warehouse_location_code":"A-02-05","warehouse_id":"301","quantity":"6")"})
            EXPECT_NE(put.json.find(line), std::string::npos) << line << "\n" << put.json;
        EXPECT_NE(put.json.find(R"("wms_order_id":"71001")"), std::string::npos) << put.json;
        EXPECT_FALSE(w.Find("【商品已上架】"));
        // Read again, every item shows 是 under 上架/拣货.
        for (size_t row = 0; row < 3; ++row)
            w.ExpectInRow(items, row, "是");
        // All on the shelf: nothing is left to put on, all may be taken back.
        w.ExpectDisabled("批量上架", editor);
        w.ExpectEnabled("取消批量上架", editor);
        w.SavePng(editor, "stock-in-goods-items-on");

        w.MarkCalls();
        w.Click("取消批量上架", editor);
        w.Click("是", w.Root(w.Expect("您确认要对该商品做取消上架吗？").window));
        const FakeCall back = w.ExpectCall("/api/v1/wms/goods/unon");
        EXPECT_EQ(ItemIdsOf(back), (std::vector<std::string>{"830011", "830012", "830013"})) << back.json;
        w.ExpectEnabled("批量上架", editor);
        w.ExpectDisabled("取消批量上架", editor);
        for (const GridRow& row : w.ExpectRows(items, 3))
            EXPECT_FALSE(row.Has("是"));
    });
}

// A 60 x 40 mm pallet label: the pallet number in 14 pt over the goods number (UTF-8).
std::string PalletLabel()
{
    const auto line = [](const char* name, int size, int top, int bottom) {
        return std::string("<item><type>edit</type><name>") + name + "</name><value_font_name>" +
               Utf8("微软雅黑") + "</value_font_name><value_font_size>" + std::to_string(size) +
               "</value_font_size><value_rc><left>50</left><top>" + std::to_string(top) +
               "</top><right>550</right><bottom>" + std::to_string(bottom) + "</bottom></value_rc></item>";
    };
    return "<item><type>table</type><name>WMS_PALLET_PRINTER</name><value_rc><left>0</left><top>0</top>"
           "<right>600</right><bottom>400</bottom></value_rc>" +
           line("pallet_number", 14, 60, 200) + line("number", 10, 220, 330) + "</item>";
}

std::shared_ptr<CAPPParamItem> TemplatesWithStockLabels()
{
    std::unique_ptr<CControlItem> goodsLabel(CWarehouseGoodsInfoDlg::CreateGoodsLabelTemplate());
    return DemoTemplatesWithLabels({{"4402", "wms_goods_label", "商品标签", goodsLabel->WriteXml().str()},
                                    {"4403", "wms_pallet_label", "托盘标签", PalletLabel()}});
}

// The label form: 打印份数 one, 确定.
void ConfirmLabelForm(Walkthrough& w, const std::string& title, const std::string& templateName)
{
    HWND form = w.ExpectWindow(title);
    w.Expect(templateName, form);
    w.TypeInto("打印份数:", "1");
    w.SavePng(form, "stock-in-label-form");
    w.Click("确定", form);
}

// Shows: 入库单 → 商品列表: the current line prints its pallet and goods labels
TEST(StockInGoodsItemsWalk, TheCurrentGoodsLinePrintsItsPalletAndGoodsLabel)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    ServeTemplates(walk.Service(), TemplatesWithStockLabels());
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenStockInEditor(w, "RK202612170001");
        ASSERT_NE(editor, nullptr);
        HWND lines = w.Grid("HD-DT150");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 2);
        ExpectIdle(w, lines);
        // The current line's labels: a click on its name makes it current.
        const auto choose = [&](const char* name) {
            w.ClickAt(CellShowing(w.Rows(lines)[RowOf(w, lines, name)], name).Centre());
        };
        choose("涤纶长丝300D");
        w.SavePng(editor, "stock-in-line-chosen");
        w.Click("打托盘标签", editor);
        ConfirmLabelForm(w, "打印托盘标签", "托盘标签");
        w.ExpectFileDialog();
        const std::string pallet = w.Folder().File("pallet-label-line.pdf");
        w.AnswerFileDialog(pallet);
        const std::string palletText = PdfText(w, pallet);
        EXPECT_NE(palletText.find("P-0013"), std::string::npos) << palletText;
        EXPECT_NE(palletText.find("HD-DT300"), std::string::npos) << palletText;
        EXPECT_EQ(palletText.find("P-0012"), std::string::npos) << palletText;
        EXPECT_EQ(PdfInfoValue(pallet, "Pages"), "1");

        // The first line's goods label, its bar code the goods number.
        choose("涤纶长丝150D");
        w.Click("打商品标签", editor);
        ConfirmLabelForm(w, "打印商品标签", "商品标签");
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("goods-label-line.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = UnifiedPdfText(PdfText(w, pdf));
        EXPECT_NE(text.find(Utf8("涤纶长丝150D")), std::string::npos) << text;
        EXPECT_EQ(text.find(Utf8("涤纶长丝300D")), std::string::npos) << text;
        EXPECT_EQ(PdfInfoValue(pdf, "Pages"), "1");
        EXPECT_EQ(LabelBarCode(pdf, w.Folder().File("goods-label-line")), "HD-DT150");
    });
}

// Shows: 入库单's 打印入库单 without a template prints the built-in stock-in note
TEST(StockInGoodsItemsWalk, WithoutATemplateTheOrderPrintsOnTheBuiltInStockInNote)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenStockInEditor(w, "RK202612170001");
        ASSERT_NE(editor, nullptr);
        w.ExpectRows(w.Grid("HD-DT150"), 2);
        ExpectIdle(w, editor);
        w.Click("打印入库单", editor);
        HWND preview = w.Root(w.Expect("选择打印机:").window);
        ASSERT_NE(preview, editor);
        w.Expect("共 1 页", preview);
        w.SavePng(preview, "stock-in-note-preview");
        w.Click("打印", preview);
        (void)w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("stock-in-note.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = UnifiedPdfText(PdfText(w, pdf));
        EXPECT_EQ(PdfInfoValue(pdf, "Pages"), "1");
        double width = 0;
        double height = 0;
        ASSERT_TRUE(PdfPageSize(pdf, width, height));
        // A4 across.
        EXPECT_NEAR(width, 841.9, 1.0);
        EXPECT_NEAR(height, 595.3, 1.0);
        // The order with its warehouse and customer, both its goods lines with their quantities
        // and the total.
        for (const char* shown :
             {"杭州顺远物流有限公司【入库单】", "入库单号: RK202612170001", "入货仓库: 萧", "一号仓",
              "杭州恒达纺织有限公司", "涤纶长丝150D", "涤纶长丝300D", "150D/48F", "A-01-01", "12箱", "8箱"})
            EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << Utf8(shown) << "\n" << text;
        // No company logo is stored: nothing stands in its place beside the title.
        EXPECT_EQ(text.find("logo"), std::string::npos) << text;
        const size_t total = text.find(Utf8("合计"));
        ASSERT_NE(total, std::string::npos) << text;
        EXPECT_NE(text.find("20", total), std::string::npos) << text;
    });
}

} // namespace stock_in_goods_items_walk
