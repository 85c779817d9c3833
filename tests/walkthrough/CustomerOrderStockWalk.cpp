// 订单管理's 入库 and 出库 on customer orders: each is offered for the current order of its kind
// (a purchase or a sales order that is accepted or in progress) and, clicked, opens the stock-in
// or stock-out editor with a new order for the order's customer, as the T orders do; the stock-in
// order saved goes to the service with that customer.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{

// The button of the order page's caption row with this caption.
Spot StockButton(Walkthrough& w, HWND grid, const std::string& caption)
{
    return w.Expect(caption, w.Root(grid));
}

// Shows: 入库 and 出库 on 订单管理 open the stock-in or stock-out editor with a new order for the current order's customer
TEST(CustomerOrderStockWalk, StockInAndOutOpenTheWarehouseEditorForTheCurrentOrdersCustomer)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomerOrders(w);
        const struct {
            const char* number;
            bool stockIn;
            bool stockOut;
        } cases[] = {
            {"DD26121004", true, false},  // purchase, accepted
            {"DD26121003", false, true},  // sales, in progress
            {"DD26121010", true, false},  // purchase, in progress
            {"DD26121002", false, false}, // a transport order
            {"DD26121007", false, false}, // sales, rejected
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.number);
            ExpectIdle(w, grid);
            w.Click(c.number, grid);
            // The buttons follow the new current row once the click is taken.
            const bool followed = w.WaitFor([&] {
                return w.Enabled(StockButton(w, grid, "入库")) == c.stockIn &&
                       w.Enabled(StockButton(w, grid, "出库")) == c.stockOut;
            });
            EXPECT_TRUE(followed) << "入库 " << w.Enabled(StockButton(w, grid, "入库")) << ", 出库 "
                                  << w.Enabled(StockButton(w, grid, "出库"));
        }
        // 入库 on the accepted purchase order: a new stock-in order of its customer.
        ExpectIdle(w, grid);
        w.Click("DD26121004", grid);
        // The button is read from the test's side: reading it asks the program itself.
        EXPECT_TRUE(w.WaitFor([&] { return w.Enabled(StockButton(w, grid, "入库")); }));
        w.SavePng(w.Root(grid), "customer-order-stock-in");
        w.MarkCalls();
        w.Click("入库", w.Root(grid));
        HWND stockIn = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
        w.Expect("嘉兴佳禾食品有限公司", stockIn);
        const FakeCall rate = w.ExpectCall("/api/queryWMSRate");
        EXPECT_NE(rate.json.find(platform::GbkToUtf8String("\"customer_name\":\"嘉兴佳禾食品有限公司\"")),
                  std::string::npos)
            << rate.json;
        w.SavePng(stockIn, "customer-order-stock-in-editor");
        w.MarkCalls();
        w.Click("保存", stockIn);
        const FakeCall saved = w.ExpectCall("/api/v1/wms/in/insert");
        EXPECT_NE(saved.json.find("\"customer_id\":\"3004\""), std::string::npos) << saved.json;
        w.Click("退出", stockIn);
        w.ExpectGone("杭州顺远物流有限公司【入库单】");

        // 出库 on the sales order in progress: a new stock-out order of its customer.
        ExpectIdle(w, grid);
        w.Click("DD26121003", grid);
        EXPECT_TRUE(w.WaitFor([&] { return w.Enabled(StockButton(w, grid, "出库")); }));
        w.Click("出库", w.Root(grid));
        HWND stockOut = w.Root(w.Expect("杭州顺远物流有限公司【出库单】").window);
        w.Expect("金华鼎力五金制品厂", stockOut);
        w.SavePng(stockOut, "customer-order-stock-out-editor");
        w.Click("退出", stockOut);
        w.ExpectGone("杭州顺远物流有限公司【出库单】");
    });
}

} // namespace
