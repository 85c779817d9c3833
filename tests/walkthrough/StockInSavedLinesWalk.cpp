// 入库单 as a new storekeeper meets it: right after 保存 the editor shows the goods lines the
// service stored, each once; a goods item made in its goods picker is offered there.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stock_in_saved_lines_walk
{

const std::string kCustomer = "宁波海润电器有限公司";
const std::string kGoods = "HR-2001";

// 入库单 → 新建 for the customer, as the storekeeper; returns the editor.
HWND NewStockInOrder(Walkthrough& w)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, "入库单");
    HWND inList = w.Grid("RK202612170001");
    EXPECT_NE(inList, nullptr);
    ExpectIdle(w, inList);
    w.Click("新建");
    w.ExpectWindow("客户选择");
    HWND customers = w.Grid(kCustomer);
    EXPECT_NE(customers, nullptr);
    ExpectIdle(w, customers);
    w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, kCustomer)].cells[1].Centre());
    HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
    ExpectIdle(w, editor);
    return editor;
}

// Fault: right after 保存 the editor listed its one line twice (HR-2001 60 twice, 合计 120) while the stored order held one line of 60.
// Shows: 入库单 新建 for 宁波海润电器有限公司, HR-2001 60 saved: the editor shows the one line the service stored
TEST(StockInSavedLinesWalk, TheEditorShowsTheLineTheServiceStoredOnceAfterSave)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND editor = NewStockInOrder(w);
        w.Click("添加", editor);
        HWND goods = w.ExpectWindow("客户商品挑选");
        HWND offered = w.Grid(kGoods);
        ASSERT_NE(offered, nullptr);
        ExpectIdle(w, offered);
        w.DoubleClickAt(w.Rows(offered)[RowOf(w, offered, kGoods)].cells.back().Centre());
        w.Click("确定", goods);
        w.ExpectGone("客户商品挑选");
        HWND lines = w.Grid(kGoods);
        ASSERT_NE(lines, nullptr);
        const Spot header = w.Expect("入库数量", editor);
        w.DoubleClickAt(POINT{header.Centre().x, w.Rows(lines)[0].cells.front().Centre().y});
        w.Type("60");
        w.Key(VK_RETURN);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/wms/in/insert");
        // One line went, of 60.
        size_t posted = 0;
        for (size_t at = saved.json.find(kGoods); at != std::string::npos;
             at = saved.json.find(kGoods, at + 1))
            ++posted;
        EXPECT_EQ(posted, 1u) << saved.json;
        ExpectIdle(w, editor);
        w.SavePng(editor, "stock-in-saved-lines");
        size_t shown = 0;
        for (const GridRow& row : w.Rows(lines))
            shown += row.Has(kGoods) ? 1 : 0;
        EXPECT_EQ(shown, 1u) << "the saved line shows " << shown << " times";
        w.Click("退出", editor);
    });
}

// Fault: a goods item made with 添加商品 in 客户商品挑选 was saved (DQ-3108) but never offered in that picker.
// Shows: 入库单's 客户商品挑选: 添加商品 saves HR-2101 for 宁波海润电器有限公司, and the picker offers it as the editor closes
TEST(StockInSavedLinesWalk, AGoodsItemMadeInThePickerIsOfferedThere)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND editor = NewStockInOrder(w);
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("客户商品挑选");
        HWND offered = w.Grid(kGoods);
        ASSERT_NE(offered, nullptr);
        ExpectIdle(w, offered);
        w.Click("添加商品", picker);
        HWND goods = w.ExpectWindow("新增商品");
        ExpectIdle(w, goods);
        w.TypeInto("商品编码:", "HR-2101");
        w.TypeInto("商品名称:", "电饭煲外壳");
        w.TypeInto("件数单位:", "个");
        MasterChoose(w, goods, "库存计量:", "按件");
        w.MarkCalls();
        w.Click("保存", goods);
        const FakeCall saved = w.ExpectCall("/api/insertWMSGoods");
        // The goods are the picker's customer's, by its id.
        EXPECT_NE(saved.json.find(R"("customer_id":"3002")"), std::string::npos) << saved.json;
        ASSERT_TRUE(w.WaitUntilDone());
        w.Click("退出", goods);
        w.ExpectGone("新增商品");
        EXPECT_TRUE(w.ExpectCell(offered, "HR-2101")) << saved.json;
        w.SavePng(picker, "picker-offers-new-goods");
    });
}

// The title the window manager shows over the window.
std::string TitleOf(HWND window)
{
    char text[256] = {};
    (void)GetWindowText(window, text, sizeof(text));
    return text;
}

// Fault: 入库单's editor and its 输入库位 prompt bore the window title "tavo" while they showed a Chinese title inside.
// Shows: 入库单's editor and 设置库位's 输入库位 prompt are titled by what they show inside, not by the program's name
TEST(StockInSavedLinesWalk, TheEditorAndItsPromptAreTitledByTheirOwnWords)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND editor = NewStockInOrder(w);
        EXPECT_NE(TitleOf(editor), "tavo");
        EXPECT_NE(TitleOf(editor).find("入库单"), std::string::npos)
            << platform::GbkToUtf8String(TitleOf(editor));
        w.Click("添加", editor);
        HWND goods = w.ExpectWindow("客户商品挑选");
        HWND offered = w.Grid(kGoods);
        ASSERT_NE(offered, nullptr);
        ExpectIdle(w, offered);
        w.DoubleClickAt(w.Rows(offered)[RowOf(w, offered, kGoods)].cells.back().Centre());
        w.Click("确定", goods);
        w.ExpectGone("客户商品挑选");
        w.Click("设置库位", editor);
        HWND place = w.Root(w.Expect("输入库位").window);
        EXPECT_EQ(TitleOf(place), "输入库位");
        w.Key(VK_ESCAPE);
        w.ExpectGone("输入库位");
        // The new order is left unsaved.
        w.Click("退出", editor);
        w.Click("是", w.Root(w.Expect("该单据已修改但还没有保存，您确认要放弃修改并退出吗？").window));
    });
}

} // namespace stock_in_saved_lines_walk
