// 订单管理's 入库 and 出库 on customer orders: each is offered for the current order of its kind
// (a purchase or a sales order that is accepted or in progress) and, clicked, only checks that
// order: nothing is sent and nothing opens.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"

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

// Shows: 入库 lights up for a purchase order and 出库 for a sales order; either only checks the order
TEST(CustomerOrderStockWalk, StockInAndOutAreOfferedForTheCurrentOrderOfTheirKindAndOpenNothing)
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
            bool followed = false;
            for (int tries = 0; tries < 100 && !followed; ++tries) {
                followed = w.Enabled(StockButton(w, grid, "入库")) == c.stockIn &&
                           w.Enabled(StockButton(w, grid, "出库")) == c.stockOut;
                if (!followed)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            EXPECT_TRUE(followed) << "入库 " << w.Enabled(StockButton(w, grid, "入库")) << ", 出库 "
                                  << w.Enabled(StockButton(w, grid, "出库"));
            for (const char* caption : {"入库", "出库"}) {
                const bool offered = std::string(caption) == "入库" ? c.stockIn : c.stockOut;
                if (!offered)
                    continue;
                const size_t before = w.Service().Calls().size();
                w.Click(caption, w.Root(grid));
                // The page stays the topmost window and the service hears nothing.
                EXPECT_FALSE(w.WaitUntil([&] { return w.Service().Calls().size() > before; }, 1500)) << caption;
                EXPECT_EQ(w.Root(w.Texts().front().window), w.Root(grid)) << caption;
            }
        }
        w.Click("DD26121004", grid);
        w.SavePng(w.Root(grid), "customer-order-stock-in");
    });
}

} // namespace
