// 分拣管理 as warehouse staff use it: a waiting order completed at the time entered, a done one
// taken back after the question naming its number, an order verified, the warehouse's
// conversion; a new order entered for a picked customer and saved, and a stored order opened with
// its goods taken out, sorted and put back, a stock row picked into its 出库清单, changed,
// saved and each of its three lists printed to a PDF.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"
#include "tests/walkthrough/WorkbookReadBack.h"

#include "tests/support/FakeServiceSorting.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace sorting_order_walk
{

// The list shows no order number: its rows are known by their creation times.
const std::string kWaitingOrder = "2026-12-18 09:00:00";  // FJ2612180001, waiting
const std::string kDoneOrder = "2026-12-17 10:00:00";     // FJ2612170001, done
const std::string kVerifiedOrder = "2026-12-16 08:30:00"; // FJ2612160001, done and verified
const std::string kInvalidOrder = "2026-12-15 14:00:00";  // FJ2612150001, invalidated

bool SortingSends(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(platform::GbkToUtf8String(fragment)) != std::string::npos;
}

HWND OpenSortingList(Walkthrough& w)
{
    w.LogIn("storekeeper");
    w.MarkCalls();
    OpenFarTile(w, "分拣管理");
    (void)w.ExpectCall("/api/queryWMSSorting");
    HWND grid = w.Grid(kWaitingOrder);
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr) {
        w.ExpectRows(grid, 4);
        ExpectIdle(w, grid);
    }
    return grid;
}

void SelectSortingRow(Walkthrough& w, HWND grid, const std::string& number)
{
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
}

// Shows: 分拣管理 completes a waiting order at a chosen time, takes a done one back, verifies, converts
TEST(SortingOrderWalk, OrdersAreCompletedTakenBackVerifiedAndConverted)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenSortingList(w);
        ASSERT_NE(grid, nullptr);
        w.SavePng(w.Root(grid), "sorting-list");

        // The waiting order: 完成 asks for the time and sends it with the order.
        SelectSortingRow(w, grid, kWaitingOrder);
        EXPECT_TRUE(w.Enabled(w.Expect("完成")));
        EXPECT_FALSE(w.Enabled(w.Expect("取消审核")));
        EXPECT_FALSE(w.Enabled(w.Expect("删除")));
        w.MarkCalls();
        w.Click("完成");
        HWND when = w.Root(w.Expect("完成日期:").window);
        w.Click("确定", when);
        const FakeCall done = w.ExpectCall("/api/doneWMSSorting");
        EXPECT_TRUE(SortingSends(done, R"("id":"9101")")) << done.json;
        EXPECT_TRUE(SortingSends(done, R"("op_time":"20)")) << done.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return SortingOrderRow(w.Service().RecordStore(), "9101")["wms_order_state"] == "done";
        }));

        // The done order taken back: the question names its number.
        ExpectIdle(w, grid);
        SelectSortingRow(w, grid, kDoneOrder);
        w.MarkCalls();
        w.Click("取消完成");
        w.Click("是", w.Root(w.Expect("您确认要对单号为FJ2612170001的分拣单做【取消完成】操作吗？").window));
        const FakeCall undone = w.ExpectCall("/api/undoneWMSSorting");
        EXPECT_TRUE(SortingSends(undone, R"("id":"9102")")) << undone.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return SortingOrderRow(w.Service().RecordStore(), "9102")["wms_order_state"] == "waiting";
        }));

        // A verified order enables, of the state buttons, only 取消审核.
        ExpectIdle(w, grid);
        SelectSortingRow(w, grid, kVerifiedOrder);
        EXPECT_TRUE(w.Enabled(w.Expect("取消审核")));
        EXPECT_FALSE(w.Enabled(w.Expect("审核")));
        EXPECT_FALSE(w.Enabled(w.Expect("删除")));

        // 审核 of the order just taken back, after the framework's question.
        SelectSortingRow(w, grid, kDoneOrder);
        w.MarkCalls();
        w.Click("审核");
        w.Click("是", w.Root(w.Expect("您确认要【审核】所选的1条记录吗？").window));
        const FakeCall verify = w.ExpectCall("/api/verifyWMSSorting");
        EXPECT_TRUE(SortingSends(verify, R"("id":"9102")")) << verify.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return SortingOrderRow(w.Service().RecordStore(), "9102")["is_verified"] == "1"; }));

        // The invalidated order may be deleted; it leaves the list.
        ExpectIdle(w, grid);
        SelectSortingRow(w, grid, kInvalidOrder);
        EXPECT_TRUE(w.Enabled(w.Expect("删除")));

        // 转换 sends the warehouse alone.
        w.MarkCalls();
        w.Click("转换");
        const FakeCall convert = w.ExpectCall("/api/convertWMSSorting");
        EXPECT_EQ(convert.json.find("items"), std::string::npos) << convert.json;
        EXPECT_TRUE(SortingSends(convert, R"("warehouse_id":"301")")) << convert.json;
        w.SavePng(w.Root(grid), "sorting-list-after");
    });
}

HWND SortingEditor(Walkthrough& w)
{
    return w.Root(w.Expect("杭州顺远物流有限公司【分拣单】").window);
}

// Shows: 分拣管理 enters an order; a stored one shows its three lists, its out list goes to a workbook by the 导出EXCEL below the tabs, is changed and printed to PDF
TEST(SortingOrderWalk, ANewOrderIsEnteredAndAStoredOneChangedAndPrinted)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenSortingList(w);
        ASSERT_NE(grid, nullptr);
        w.Click("新建");
        HWND picker = w.ExpectWindow("客户选择");
        HWND customers = w.Grid("杭州恒达纺织有限公司");
        w.ExpectRows(customers, 2);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
        (void)picker;
        HWND editor = SortingEditor(w);
        w.Expect("杭州恒达纺织有限公司", editor);
        for (const char* tab : {"出库清单", "分拣货品列表", "入库清单", "收入明细", "支出明细"})
            w.Expect(tab, editor);
        w.Expect("应收费用", editor);
        // The company's sorting fee item lays out its count, rate and fee under 应收费用, on
        // one line, one after the other.
        const Spot bar = w.Expect("应收费用", editor);
        int left = 0;
        for (const char* caption : {"分拣数量:", "分拣费率:", "分拣费:"}) {
            const Spot line = w.Expect(caption, editor);
            EXPECT_GE(line.box.top, bar.box.bottom - 2) << caption;
            EXPECT_GT(line.box.left, left) << caption;
            left = line.box.left;
        }
        // The customer's rate is asked for twice for a new order.
        const FakeCall rate = w.ExpectCall("/api/queryWMSRate");
        EXPECT_TRUE(SortingSends(rate, "\"customer_name\":\"杭州恒达纺织有限公司\"")) << rate.json;
        EXPECT_TRUE(w.WaitUntil([&] { return w.Service().CallsTo("/api/queryWMSRate").size() >= 2; }));
        // Printing a new order is refused.
        w.Click("打印分拣单", editor);
        const HWND refusal = w.Root(w.Expect("该分拣单还没有保存，请先保存后再打印!").window);
        w.Click("确定", refusal);
        w.ExpectGone("该分拣单还没有保存，请先保存后再打印!");
        w.SavePng(editor, "sorting-new");
        w.TypeInto("备注:", "拆箱分拣");
        w.TypeInto("分拣数量:", "120");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall save = w.ExpectCall("/api/insertWMSSorting");
        for (const char* field : {"\"customer_id\":\"3001\"", "\"warehouse_id\":\"301\"",
                                  "\"remark\":\"拆箱分拣\"", "\"sorting_count\":120"})
            EXPECT_TRUE(SortingSends(save, field)) << field << "\n" << save.json;
        // No goods yet: the header goes alone.
        EXPECT_EQ(save.json.find("GOODS"), std::string::npos) << save.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/updateWMSSorting").empty());
        w.Click("退出", editor);
        w.ExpectGone("杭州顺远物流有限公司【分拣单】");

        // The stored order opens with its three goods pages.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, kWaitingOrder)].cells.back().Centre());
        HWND stored = SortingEditor(w);
        const FakeCall query = w.ExpectCall("/api/queryWMSSorting");
        EXPECT_TRUE(SortingSends(query, "\"id\":\"9101\"")) << query.json;
        (void)w.ExpectCall("/api/queryWMSSortingOutList");
        HWND outLines = w.Grid("HD-DT300");
        ASSERT_NE(outLines, nullptr);
        w.ExpectRows(outLines, 2);
        // Its customer is known now: the rate follows.
        const FakeCall storedRate = w.ExpectCall("/api/queryWMSRate");
        EXPECT_TRUE(SortingSends(storedRate, "\"customer_name\":\"杭州恒达纺织有限公司\""))
            << storedRate.json;
        w.SavePng(stored, "sorting-stored");
        // The picture: the form's texts inside the window, no text over a button.
        for (const char* button : {"修改", "保存", "打印出库单", "打印分拣单", "打印入库单", "退出"})
            walk_picture::ExpectButtonClear(w, stored, button);
        walk_picture::ExpectTextsInside(w, stored);
        // The out list's 导出EXCEL stands in its button row below the tabs, and writes the lines.
        walk_picture::ExpectButtonClear(w, stored, "导出EXCEL");
        EXPECT_GE(w.Expect("导出EXCEL", stored).box.top, w.Expect("出库清单", stored).box.bottom);
        const std::string sheetPath = w.Folder().File("sorting-out.xls");
        const ReadBackRows sheet = ExportShownPage(w, stored, sheetPath);
        ASSERT_FALSE(sheet.empty());
        const int code = ReadBackColumn(sheet, "商品编码");
        EXPECT_GT(ReadBackRowOf(sheet, code, "HD-DT150"), 0);
        EXPECT_GT(ReadBackRowOf(sheet, code, "HD-DT300"), 0);
        w.Click("分拣货品列表", stored);
        w.ExpectInRow(w.Grid("HD-DT150-S"), 0, "40");
        w.Click("入库清单", stored);
        w.ExpectInRow(w.Grid("C-02-01"), 0, "HD-DT150-S");
        w.Click("修改", stored);
        // 出库清单's own 添加 picks from the customer's stock in the order's warehouse (the grid
        // names the customer by name): a ticked row comes in as a line of its stock row.
        w.Click("出库清单", stored);
        w.MarkCalls();
        w.Click("添加", stored);
        HWND stockPicker = w.Root(w.Expect("选择出库商品和数量").window);
        const FakeCall stockQuery = w.ExpectCall("/api/queryWMSLocationStock");
        for (const char* sent : {"\"customer_name\":\"杭州恒达纺织有限公司\"", R"("warehouse_id":"301")"})
            EXPECT_TRUE(SortingSends(stockQuery, sent)) << sent << " in " << stockQuery.json;
        HWND stock = w.Grid("B-02-07");
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        w.TickRow(stock, RowOf(w, stock, "B-02-07"));
        w.ExpectInRow(stock, RowOf(w, stock, "B-02-07"), "12");
        w.Click("确定", stockPicker);
        w.ExpectGone("选择出库商品和数量");
        w.ExpectRows(outLines, 3);
        w.ExpectInRow(outLines, RowOf(w, outLines, "B-02-07"), "12");
        w.TypeInto("备注:", "周五完成");
        w.MarkCalls();
        w.Click("保存", stored);
        const FakeCall update = w.ExpectCall("/api/updateWMSSorting");
        EXPECT_TRUE(SortingSends(update, R"("wms_goods_stock_id":"8103")")) << update.json;
        EXPECT_TRUE(SortingSends(update, "\"id\":\"9101\"")) << update.json;
        EXPECT_TRUE(SortingSends(update, "\"remark\":\"周五完成\"")) << update.json;
        EXPECT_TRUE(SortingSends(update, "\"WMS_ORDER_OUT_GOODS_LIST\":[")) << update.json;
        EXPECT_TRUE(SortingSends(update, "\"WMS_ORDER_IN_GOODS_LIST\":[")) << update.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return SortingOrderRow(w.Service().RecordStore(), "9101")["remark"] ==
                   platform::GbkToUtf8String("周五完成");
        }));
        w.SavePng(stored, "sorting-updated");
        // The saved order prints each of its three lists, without a template of the user's on
        // the order's own note, through the engine's printer into a PDF of one A4 page.
        struct Print {
            const char* tab;
            const char* button;
            const char* file;
            const char* goods;   // a goods name its list holds
            const char* without; // one it does not, or none
        };
        // The lists are told apart by their goods.
        const Print prints[] = {{"出库清单", "打印出库单", "sorting-out.pdf", "HD-DT300", nullptr},
                                {"分拣货品列表", "打印分拣单", "sorting-items.pdf", "HD-DT150-S", "HD-DT300"},
                                {"入库清单", "打印入库单", "sorting-in.pdf", "HD-DT150-S", "SP-1003"}};
        for (const Print& print : prints) {
            SCOPED_TRACE(print.button);
            w.Click(print.tab, stored);
            w.Click(print.button, stored);
            HWND preview = w.Root(w.Expect("选择打印机:").window);
            ASSERT_NE(preview, stored);
            w.Expect("共 1 页", preview);
            w.Expect("杭州恒达纺织有限公司", preview);
            w.SavePng(preview, std::string("sorting-print-") + print.file);
            // No printer is bound to the print type: the engine's own prints to the file asked.
            w.Click("打印", preview);
            (void)w.ExpectFileDialog();
            const std::string pdf = w.Folder().File(print.file);
            w.AnswerFileDialog(pdf);
            const std::string text = UnifiedPdfText(PdfText(w, pdf));
            EXPECT_EQ(PdfInfoValue(pdf, "Pages"), "1");
            double width = 0;
            double height = 0;
            ASSERT_TRUE(PdfPageSize(pdf, width, height));
            EXPECT_NEAR(width, 595.3, 1.0);
            EXPECT_NEAR(height, 841.9, 1.0);
            for (const std::string& shown : {std::string("杭州顺远物流有限公司【分拣单】"),
                                             std::string("杭州恒达纺织有限公司"), std::string(print.goods)})
                EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << Utf8(shown) << "\n" << text;
            if (print.without != nullptr) {
                EXPECT_EQ(text.find(Utf8(print.without)), std::string::npos) << text;
            }
            // The preview stays once printed; its caption's × closes it.
            w.Click("×", preview);
            w.ExpectGone("选择打印机:");
        }
        w.Click("退出", stored);
    });
}

} // namespace sorting_order_walk
