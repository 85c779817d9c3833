// 上架 from a stored stock-in order's goods items: the putaway dialog shows the line's plan and
// where its goods already lie; the line is split over two typed locations and handed back, and
// the order's goods items send the put-on.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/StockInWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace putaway_walk
{

bool PutawaySends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Clicks the row's cell under the heading, twice apart so that its editor opens, and types.
void PutawayTypeIntoCell(Walkthrough& w, HWND grid, size_t row, const std::string& heading,
                         const std::string& text)
{
    const Spot head = w.Expect(heading, grid);
    const GridRow shown = w.Rows(grid).at(row);
    const POINT cell{(head.box.left + head.box.right) / 2, shown.top + 8};
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
}

// The text of the box on the caption's line, right of it (the nearest), as shown.
std::string TextOfBoxRightOf(Walkthrough& w, HWND window, const Spot& caption)
{
    const Spot* nearest = nullptr;
    const std::vector<Spot> boxes = w.EditBoxes(window);
    for (const Spot& box : boxes) {
        const bool onLine = box.box.top <= caption.Centre().y && box.box.bottom >= caption.Centre().y;
        if (onLine && box.box.left >= caption.box.right - 4 &&
            (nearest == nullptr || box.box.left < nearest->box.left))
            nearest = &box;
    }
    return nearest != nullptr ? nearest->text : "<no box>";
}

// Waits until the box right of the caption shows the text.
void ExpectBoxRightOf(Walkthrough& w, HWND window, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, window);
    std::string shown;
    (void)w.WaitFor([&] { return (shown = TextOfBoxRightOf(w, window, label)) == text; });
    EXPECT_EQ(shown, text) << platform::GbkToUtf8String(caption);
}

// Shows: 入库单 → 商品列表 → 上架 splits a received line over locations found as they are typed
TEST(PutawayWalk, AReceivedLineIsSplitOverTwoLocationsAndPutOn)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    ServeItemisedStockIn(walk);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        HWND orders = w.Grid("RK202612170001");
        ASSERT_NE(orders, nullptr);
        ExpectIdle(w, orders);
        w.DoubleClickAt(w.Rows(orders)[RowOf(w, orders, "RK202612170001")].cells[3].Centre());
        HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
        w.Click("商品列表", editor);
        HWND items = w.Grid("HD-DT450");
        ASSERT_NE(items, nullptr);
        // The open line of twelve boxes.
        w.ClickAt(w.Rows(items)[RowOf(w, items, "HD-DT150")].cells[2].Centre());
        w.MarkCalls();
        w.Click("上架", editor);
        HWND putaway = w.ExpectWindow("商品上架");
        w.Expect("计划数量:", putaway);
        w.Expect("库位指示:", putaway);
        const FakeCall goods = w.ExpectCall("/api/queryWMSGoods");
        EXPECT_TRUE(PutawaySends(goods, "\"number\":\"HD-DT150\"")) << goods.json;
        HWND lines = w.Grid("20261201");
        ASSERT_NE(lines, nullptr);

        // The line's twelve, ten of them at A-01-02.
        PutawayTypeIntoCell(w, lines, 0, "库位", "A-01-02");
        const FakeCall lookup = w.ExpectCall("/api/searchWMSLocation");
        EXPECT_TRUE(PutawaySends(lookup, "\"code\":\"A-01-02\"")) << lookup.json;
        EXPECT_TRUE(PutawaySends(lookup, "\"warehouse_id\":\"301\"")) << lookup.json;
        w.Key(VK_RETURN);
        PutawayTypeIntoCell(w, lines, 0, "入库数量", "10");
        w.Key(VK_RETURN);
        w.ExpectInRow(lines, 0, "A-01-02");
        // Twelve planned, ten put: two left.
        ExpectBoxRightOf(w, putaway, "计划数量:", "12");
        ExpectBoxRightOf(w, putaway, "剩余数量:", "2");
        w.SavePng(putaway, "putaway-one-row");
        walk_picture::ExpectButtonClear(w, putaway, "确定");
        walk_picture::ExpectButtonClear(w, putaway, "取消");
        walk_picture::ExpectTextsInside(w, putaway);

        // OK while two are left asks first; No keeps the dialog.
        w.Click("确定", putaway);
        HWND ask = w.Root(w.Expect("上架数量和计划数量不一致,是否继续上架？").window);
        w.Click("否", ask);
        w.ExpectGone("上架数量和计划数量不一致,是否继续上架？");
        w.Expect("计划数量:", putaway);
        w.MarkCalls();
        w.Click("确定", putaway);
        ask = w.Root(w.Expect("上架数量和计划数量不一致,是否继续上架？").window);
        w.Click("是", ask);
        const FakeCall put = w.ExpectCall("/api/v1/wms/goods/on");
        for (const char* field : {"\"wms_order_id\":\"71001\"", "\"id\":\"830011\"", "\"quantity\":\"10\"",
                                  "\"warehouse_location_code\":\"A-01-02\"", "\"number\":\"HD-DT150\""})
            EXPECT_TRUE(PutawaySends(put, field)) << field << "\n" << put.json;
        w.ExpectGone("库位指示:");
    });
}

} // namespace putaway_walk
