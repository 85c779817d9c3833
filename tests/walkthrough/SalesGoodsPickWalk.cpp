// A company that ticks the goods of its sales orders straight from stock (t_order_add_goods "1",
// layout t6): 订单管理 → a sales order → 修改 → 添加商品 opens 挑选货品 on the order customer's stock, a
// ticked row takes its whole stock, 确定 brings the picked goods in as lines and 保存 sends them.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sales_goods_pick_walk
{

// A company that ticks sales goods from stock, on the T-order layout with goods buttons (t6),
// as its start-up settings carry it.
void UseSalesFromStockCompany(Walkthrough& walk)
{
    struct Setting {
        const char* path;
        const char* layout; // the layout row as the fixture holds it
        const char* option; // the option row, put before it
    };
    const Setting settings[] = {
        {"/api/queryGlobalParams", R"({"name":"t_order_ui","value":"t3"})",
         R"({"name":"t_order_add_goods","value":"1"},)"},
        {"/api/queryParamsSetting",
         R"({"id":"808","company_id":"1001","department_id":"7","name":"t_order_ui","value":"t3"})",
         R"({"id":"809","company_id":"1001","department_id":"7","name":"t_order_add_goods","value":"1"},)"},
    };
    for (const Setting& setting : settings) {
        const std::string name = "api_" + std::string(setting.path).substr(5) + ".json";
        std::string layout = setting.layout;
        std::string replaced = setting.option + layout;
        replaced.replace(replaced.size() - 4, 2, "t6");
        walk.Service().ServePath(setting.path, [name, layout, replaced](const CAPPParamItem& /*params*/) {
            std::string text = FakeService::FixtureText(name);
            const size_t at = text.find(layout);
            EXPECT_NE(at, std::string::npos) << name;
            if (at != std::string::npos)
                text.replace(at, layout.size(), replaced);
            return text;
        });
    }
}

size_t SalesRowOf(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row " << platform::GbkToUtf8String(text);
    return 0;
}

// Shows: with t_order_add_goods "1" and layout t6, 添加商品 → 挑选货品 saves stock goods as lines
TEST(SalesGoodsPickWalk, ASalesOrderTicksGoodsFromTheCustomersStockAndSavesThemAsLines)
{
    Walkthrough walk(1600, 900);
    UseSalesFromStockCompany(walk);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612110109");
        ASSERT_NE(orders, nullptr);
        w.ClickAt(w.Rows(orders)[SalesRowOf(w, orders, "TO2612110109")].cells.front().Centre());
        w.Key(VK_RETURN);
        HWND dialog = w.ExpectWindow("订单信息【TO2612110109】");
        w.Expect("TO2612110109", dialog);
        // A stored order picks goods only while it is being modified.
        EXPECT_FALSE(w.Enabled(w.Expect("添加商品", dialog)));
        w.Click("修改", dialog);
        w.MarkCalls();
        w.Click("添加商品", dialog);

        // The single-list picker on the order customer's goods with their stock.
        HWND picker = w.ExpectWindow("挑选货品");
        const FakeCall query = w.ExpectCall("/api/queryWMSGoods");
        for (const char* sent : {R"("rz_query_type":"stock|select")", R"("customer_id":"3001")",
                                 R"("customer_name":"杭州恒达纺织有限公司")", R"("warehouse_id":"301")"})
            EXPECT_NE(query.json.find(platform::GbkToUtf8String(sent)), std::string::npos) << sent << "\n"
                                                                                           << query.json;
        HWND stock = w.Grid("SP-1003");
        ASSERT_NE(stock, nullptr);
        w.ExpectRows(stock, 3);
        w.Expect("货品所属:", picker);
        w.Expect("显示已选", picker);
        // Ticking a row takes the goods' whole stock in the order's warehouse (棉纱 32S: 30).
        const size_t cotton = SalesRowOf(w, stock, "SP-1003");
        w.TickRow(stock, cotton);
        w.ExpectTicked(stock, cotton);
        w.ExpectInRow(stock, cotton, "30");
        const size_t fibre = SalesRowOf(w, stock, "SP-1004");
        w.TickRow(stock, fibre);
        w.ExpectInRow(stock, fibre, "20");
        w.SavePng(picker, "sales-goods-picker");
        w.Click("确定", picker);
        w.ExpectGone("挑选货品");

        // The picked goods are the order's lines now: the save sends them with their quantities.
        w.SavePng(dialog, "sales-goods-picked");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall save = w.ExpectCall("/api/updateRZTOrder");
        EXPECT_NE(save.json.find(R"("id":"88109")"), std::string::npos) << save.json;
        const size_t lines = save.json.find(R"("RZ_T_ORDER_CARGO_LIST":[)");
        ASSERT_NE(lines, std::string::npos) << save.json;
        const std::string sent = save.json.substr(lines);
        for (const char* part : {R"("goods_code":"SP-1003")", R"("goods_name":"棉纱 32S")",
                                 R"("quantity":"30")", R"("goods_code":"SP-1004")", R"("quantity":"20")"})
            EXPECT_NE(sent.find(platform::GbkToUtf8String(part)), std::string::npos) << part << "\n" << sent;
    });
}

} // namespace sales_goods_pick_walk
