// 订单核销 and 订单支出核销 as a finance clerk works the T orders' money: the orders of the period
// listed, a ticked open order audited; an order of 订单管理 written off in part, the list queried
// again showing what is written off and the next write-off proposing the rest; the expense lines
// listed with their orders and carriers, a ticked one closed with a remark.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceTOrderChain.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace write_off_list_t_order_walk
{

// The order's row menu: a click on its last cell makes it current, a right click opens it.
std::vector<platform::test::MenuItemSpot> RowMenu(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    const Spot cell = w.Rows(grid)[RowOf(w, grid, number)].cells.back();
    w.ClickAt(cell.Centre());
    w.ClickAt(cell.Centre(), platform::test::MouseButton::Right);
    return w.MenuItems();
}

// Shows: 订单核销 audits a ticked open T order
TEST(WriteOffListTOrderWalk, AnOpenOrderIsAuditedFromTheOrdersList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        OpenFarTile(w, "订单核销");
        // The orders of 订单管理, the done and open one among them.
        w.Expect("TO2612100105");
        const HWND grid = w.Grid("TO2612100105");
        w.Expect("TO2612120114", w.Root(grid));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "write-off-t-order-list");
        w.TickRow(grid, RowOf(w, grid, "TO2612100105"));
        w.ExpectTicked(grid, RowOf(w, grid, "TO2612100105"));
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        const FakeCall audited = w.ExpectCall("/api/verifyRZTOrder");
        EXPECT_NE(audited.json.find(R"("id":"88105")"), std::string::npos) << audited.json;
        ExpectIdle(w, grid);
        EXPECT_EQ(w.Service().RecordStore().Find(kTOrderRecords, "88105")->at("is_verified"), "1");
    });
}

// Shows: 订单核销 writes off part of an order's fee; 查询 shows it written off and the rest stays open
TEST(WriteOffListTOrderWalk, AnOrdersFeeWrittenOffInPartShowsOnTheQueriedListAndLeavesTheRest)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        OpenFarTile(w, "订单核销");
        // An order of 订单管理 (122.4 owed, none of it written off) is on the write-off list.
        const HWND grid = w.Grid("TO2612100101");
        ASSERT_NE(grid, nullptr);
        const struct {
            const char* proposed; // what the form proposes: what is still open
            const char* typed;    // empty: the proposed amount stands
            const char* booked;
            const char* done; // 费用已核 on the list queried again
        } steps[] = {{"122.4", "100", "100", "100"}, {"22.4", "", "22.4", "122.4"}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.proposed);
            (void)RowMenu(w, grid, "TO2612100101");
            w.ChooseMenuItem("√  费用合计核销");
            const HWND form = w.Root(w.Expect("核销金额:").window);
            w.Expect("TO2612100101", form);
            const Spot amount = BoxRightOf(w, form, w.Expect("核销金额:", form));
            ASSERT_TRUE(amount);
            std::string shown;
            (void)w.WaitFor([&] {
                shown = BoxRightOf(w, form, w.Expect("核销金额:", form)).text;
                return shown == step.proposed;
            });
            EXPECT_EQ(shown, step.proposed);
            if (step.typed[0] != 0)
                w.TypeIntoBox(amount, step.typed);
            const Spot payment = w.Expect("支付方式:", form);
            w.ChooseFromDropDownAt(form, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                                   "现金");
            w.MarkCalls();
            w.Click("保存", form);
            const FakeCall booked = w.ExpectCall("/api/verificationRZTOrder");
            const std::string parts[] = {R"("bill_id":"88101")", R"("fee_type":"total_fee")",
                                         R"("amount":")" + std::string(step.booked) + R"(")"};
            for (const std::string& part : parts)
                EXPECT_NE(booked.json.find(part), std::string::npos) << part << " not in " << booked.json;
            w.ExpectGone("核销金额:");

            w.MarkCalls();
            w.Click("查询", w.Root(grid));
            (void)w.ExpectCall("/api/queryRZTOrder");
            ExpectIdle(w, grid);
            const int top = w.Rows(grid)[RowOf(w, grid, "TO2612100101")].top;
            const RECT area = WindowRectOf(w, grid);
            // The bar at the grid's foot brings the column into view.
            int x = area.left + 16 + 12;
            const auto inView = [&] {
                const Spot head = w.Find("费用已核", grid);
                return head && head.box.right <= area.right - 16;
            };
            int drags = 0;
            for (; drags < 30 && !inView(); ++drags, x += 40)
                w.Drag(POINT{x, area.bottom - 8}, POINT{x + 40, area.bottom - 8});
            const Spot done = CellUnder(w, grid, RowDrawnAt(w, grid, top), "费用已核");
            EXPECT_TRUE(done) << "no 费用已核 cell";
            if (done) {
                EXPECT_EQ(done.text, step.done);
            }
            w.SavePng(w.Root(grid), std::string("write-off-t-order-fee-") + step.booked);
            // Back to the order's number for the next write-off.
            for (; drags > 0; --drags, x -= 40)
                w.Drag(POINT{x, area.bottom - 8}, POINT{x - 40, area.bottom - 8});
        }
        // Each write-off booked once, on the order 订单管理 keeps.
        EXPECT_EQ(w.Service().CallsTo("/api/verificationRZTOrder").size(), 2u);
        EXPECT_EQ(w.Service().RecordStore().Find(kTOrderRecords, "88101")->at("v_total_fee"), "122.4");
    });
}

// Shows: 订单支出核销 closes a ticked expense line with a remark
TEST(WriteOffListTOrderWalk, ExpenseLinesAreListedAndATickedOneClosedWithARemark)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        OpenFarTile(w, "订单支出核销");
        w.Expect("速通物流");
        const HWND grid = w.Grid("速通物流");
        w.Expect("TO2612110032", w.Root(grid));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "write-off-t-order-expense-list");
        w.TickRow(grid, RowOf(w, grid, "速通物流"));
        w.ExpectTicked(grid, RowOf(w, grid, "速通物流"));
        w.MarkCalls();
        w.Click("结清", w.Root(grid));
        // Found by its question: the list's own 结清备注 column may show before the prompt does.
        const HWND prompt = w.Root(w.Expect("您确认要【结清】选中的1单吗？").window);
        w.Expect("结清备注", prompt);
        w.TypeIntoBox(w.EditBoxes(prompt).front(), "承运商已付");
        w.Click("确定", prompt);
        const FakeCall closed = w.ExpectCall("/api/closeRZTOrderExpense");
        EXPECT_NE(closed.json.find(platform::GbkToUtf8String("承运商已付")), std::string::npos)
            << closed.json;
        ExpectIdle(w, grid);
    });
}

} // namespace write_off_list_t_order_walk
