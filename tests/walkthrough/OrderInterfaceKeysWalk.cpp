// The order interfaces as a branch uses them: 订单接口 lists the customers' interfaces, resets
// the keys of the ticked rows after a question, and opens an
// interface by Enter, where 修改 unlocks the form and 保存 sends the new callback. 物流蓝页 shows
// the line companies as cards and narrows them by destination.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace order_interface_keys_walk
{

bool ServiceSends(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

size_t InterfaceRowOf(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.ExpectRows(grid, 1);
    for (size_t row = 0; row < rows.size(); ++row)
        for (const Spot& cell : rows[row].cells)
            if (cell.text == text)
                return row;
    ADD_FAILURE() << "no row " << platform::GbkToUtf8String(text);
    return 0;
}

void ClickInterfaceCell(Walkthrough& w, HWND grid, const std::string& text)
{
    for (const GridRow& row : w.ExpectRows(grid, 1))
        for (const Spot& cell : row.cells)
            if (cell.text == text) {
                w.ClickAt(cell.Centre());
                return;
            }
    ADD_FAILURE() << "no cell " << platform::GbkToUtf8String(text);
}

HWND OpenOrderInterfaces(Walkthrough& w)
{
    w.LogIn("sysadmin");
    w.MarkCalls();
    OpenFarTile(w, "订单接口");
    (void)w.ExpectCall("/api/queryOrderIF");
    HWND grid = w.Grid("hlde2612a01");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 6);
    return grid;
}

// Shows: 订单接口 gives the ticked interfaces new appkeys after a question
TEST(OrderInterfaceKeysWalk, TheInterfacesResetTheKeysOfTheTickedRowsAfterAQuestion)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenOrderInterfaces(w);
        ASSERT_NE(grid, nullptr);
        const HWND top = w.Root(grid);
        for (const char* button : {"重置appkey", "删除", "启用", "停用"})
            w.Expect(button, top);
        EXPECT_FALSE(w.Find("新建", top));
        w.Expect("https://erp.hlde.cn/tms/callback", top);
        w.SavePng(top, "order-interfaces");

        // Two ticked rows with a current one: the question counts the ticked.
        ClickInterfaceCell(w, grid, "hlde2612a01");
        w.TickRow(grid, InterfaceRowOf(w, grid, "sygd2612b02"));
        w.TickRow(grid, InterfaceRowOf(w, grid, "rfxy2612d04"));
        w.MarkCalls();
        w.Click("重置appkey", top);
        const HWND ask = w.Root(w.Expect("您确认要对2条接口做appkey重置操作吗?").window);
        w.SavePng(ask, "order-interfaces-reset-question");
        w.Click("是", ask);
        const FakeCall reset = w.ExpectCall("/api/resetOrderIF");
        EXPECT_TRUE(ServiceSends(reset, R"({"id":"8102"})")) << reset.json;
        EXPECT_TRUE(ServiceSends(reset, R"({"id":"8104"})")) << reset.json;
        EXPECT_FALSE(ServiceSends(reset, "8101")) << reset.json;
        // The service's new key replaces the old one in the row.
        w.Expect("d41c8e2f9a7b4c3e8f1a6b5d0c9e8102", top);
        w.ExpectGone("a9d3f7c2e18b4a6d9c0e5b7f1a2d3c44", top);
    });
}

// Shows: 订单接口: Enter opens an interface where 修改 then 保存 sends a new callback
TEST(OrderInterfaceKeysWalk, EnterOpensAnInterfaceWhereModifyUnlocksTheFormAndSaveSendsTheCallback)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenOrderInterfaces(w);
        ASSERT_NE(grid, nullptr);
        ClickInterfaceCell(w, grid, "xhc2612c03");
        w.MarkCalls();
        w.Key(VK_RETURN);
        const HWND form = w.ExpectWindow("订单接口配置");
        ASSERT_NE(form, nullptr);
        const FakeCall read = w.ExpectCall("/api/queryOrderIF");
        EXPECT_TRUE(ServiceSends(read, R"("id":"8103")")) << read.json;
        w.Expect("xhc2612c03", form);
        w.Expect("义乌小商品贸易中心", form);
        w.Expect("回传货物跟踪", form);
        w.Expect("停用", form);
        w.SavePng(form, "order-interface-form");

        w.Click("修改", form);
        w.TypeInto("callback:", "https://api.xhc-trade.com/v2/back");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall saved = w.ExpectCall("/api/updateOrderIF");
        EXPECT_TRUE(ServiceSends(saved, R"("callback":"https:\/\/api.xhc-trade.com\/v2\/back")"))
            << saved.json;
        EXPECT_TRUE(ServiceSends(saved, R"("id":"8103")")) << saved.json;
        // The state goes back as it came: a save never switches an interface on.
        EXPECT_TRUE(ServiceSends(saved, R"("is_disabled":"1")")) << saved.json;
        w.SavePng(form, "order-interface-saved");
    });
}

// Shows: 物流蓝页 shows line companies as cards, 20 per query, narrowed by 到站
TEST(OrderInterfaceKeysWalk, TheBluePagesShowTheFirstTwentyCompaniesAsCardsAndNarrowThemByDestination)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        // The menu names the group and its one tile alike: the tile is the later one.
        w.Click("三");
        const POINT menu = w.Expect("运营中心").Centre();
        ASSERT_TRUE(w.ScrollTo("物流蓝页", menu, 200));
        for (int notch = 0; notch < 3; ++notch)
            w.Wheel(menu, -120);
        Spot tile;
        for (const Spot& spot : w.Texts())
            if (spot.text == "物流蓝页")
                tile = spot;
        ASSERT_TRUE(tile);
        w.ClickAt(tile.Centre());
        const FakeCall first = w.ExpectCall("/api/queryBluePage");
        EXPECT_TRUE(ServiceSends(first, R"("rows":"20")")) << first.json;
        const Spot company = w.Expect("沪杭专线物流有限公司");
        const HWND top = w.Root(company.window);
        for (const char* text :
             {"杭州", "上海", "电话:", "021-56781234", "联系人:", "周强", "上海浦东川沙路168号"})
            w.Expect(text, top);
        w.SavePng(top, "blue-pages");
        EXPECT_EQ(w.Service().CallsTo("/api/queryBluePage").size(), 1u);

        w.TypeInto("到站:", "南京");
        w.MarkCalls();
        w.Click("查询", top);
        const FakeCall narrowed = w.ExpectCall("/api/queryBluePage");
        EXPECT_TRUE(ServiceSends(narrowed, R"("dest":"南京")")) << narrowed.json;
        w.ExpectGone("沪杭专线物流有限公司", top);
        w.Expect("宁杭快运有限公司", top);
        w.Expect("南京栖霞区物流园8号", top);
        w.SavePng(top, "blue-pages-nanjing");
    });
}

} // namespace order_interface_keys_walk
