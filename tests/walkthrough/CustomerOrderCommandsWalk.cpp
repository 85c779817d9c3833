// 订单管理's commands on customer orders: the ticked rows are accepted and completed from the row
// menu, verified by the button, translated on the service (only those that may be); with nothing
// ticked, 转运单 opens the waybill editor on a new waybill of the current order; a rejected order
// is invalidated and then deleted, a verified one taken back; an order invalidated from its editor
// keeps its units shown.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"
#include "tests/walkthrough/WaybillEditorSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Ticks or unticks the order's row once the window takes input, and waits until it shows so.
void CustomerOrderTick(Walkthrough& w, HWND grid, const std::string& number, bool ticked)
{
    ExpectIdle(w, grid);
    const size_t row = RowOf(w, grid, number);
    w.TickRow(grid, row);
    w.ExpectTicked(grid, row, ticked);
}

void CustomerOrderRowMenu(Walkthrough& w, HWND grid, const std::string& number, const std::string& entry)
{
    // A post holds the window until its reply is in, as for a person.
    ExpectIdle(w, grid);
    const size_t row = RowOf(w, grid, number);
    w.ClickAt(w.Rows(grid)[row].cells.back().Centre(), platform::test::MouseButton::Right);
    w.ChooseMenuItem(entry);
}

// Shows: customer orders: ticked ones are accepted, completed, verified and turned into waybills
TEST(CustomerOrderCommandsWalk, TickedOrdersAreAcceptedCompletedVerifiedAndTranslated)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomerOrders(w);
        // 受理 takes the ticked order waiting for it, with its branch.
        CustomerOrderTick(w, grid, "DD26121001", true);
        w.MarkCalls();
        CustomerOrderRowMenu(w, grid, "DD26121001", "受理");
        const FakeCall accepted = w.ExpectCall("/api/acceptRZOrder");
        EXPECT_NE(accepted.json.find(R"({"id":"66001","department_id":"7"})"), std::string::npos)
            << accepted.json;
        w.ExpectInRow(grid, RowOf(w, grid, "DD26121001"), "已受理");
        CustomerOrderTick(w, grid, "DD26121001", false);
        // 完成 of an accepted order from the menu.
        CustomerOrderTick(w, grid, "DD26121002", true);
        w.MarkCalls();
        CustomerOrderRowMenu(w, grid, "DD26121002", "完成");
        const FakeCall done = w.ExpectCall("/api/doneRZOrder");
        EXPECT_NE(done.json.find(R"("id":"66002")"), std::string::npos) << done.json;
        w.ExpectInRow(grid, RowOf(w, grid, "DD26121002"), "已完成");
        CustomerOrderTick(w, grid, "DD26121002", false);
        // 审核 sends the finished, unverified order and not the one still waiting.
        CustomerOrderTick(w, grid, "DD26121005", true);
        CustomerOrderTick(w, grid, "DD26121009", true);
        // The picture: a ticked row that is not the current one turns light green across the
        // grid; another finished order keeps its state's colour.
        const RECT gridBox = WindowRectOf(w, grid);
        const auto band = [&](const std::string& number) {
            const Spot cell = w.Rows(grid)[RowOf(w, grid, number)].cells.back();
            return RECT{gridBox.left, cell.box.top, gridBox.right, cell.box.bottom};
        };
        // The tick colour RGB(192, 255, 192), as the grid shades a ticked row.
        const auto tickedGreen = [](COLORREF colour) {
            const int r = GetRValue(colour);
            const int g = GetGValue(colour);
            return g - r >= 20 && r == GetBValue(colour) && std::abs(g * 192 - r * 255) < 4 * 255;
        };
        int green = 0;
        (void)w.WaitFor([&] {
            green = CustomerOrderPixels(w, w.Root(grid), band("DD26121005"), tickedGreen);
            return green > 2000;
        });
        EXPECT_GT(green, 2000);
        EXPECT_EQ(CustomerOrderPixels(w, w.Root(grid), band("DD26121012"), tickedGreen), 0);
        w.MarkCalls();
        ExpectIdle(w, grid);
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/verifyRZOrder");
        EXPECT_NE(verified.json.find(R"("id":"66005")"), std::string::npos) << verified.json;
        EXPECT_EQ(verified.json.find(R"("id":"66009")"), std::string::npos) << verified.json;
        CustomerOrderTick(w, grid, "DD26121005", false);
        // 转运单 on the service: the accepted order goes, the waiting one does not.
        CustomerOrderTick(w, grid, "DD26121011", true);
        w.MarkCalls();
        CustomerOrderRowMenu(w, grid, "DD26121011", "转运单");
        const FakeCall translated = w.ExpectCall("/api/translateRZOrder");
        EXPECT_NE(translated.json.find(R"("id":"66011")"), std::string::npos) << translated.json;
        EXPECT_EQ(translated.json.find(R"("id":"66009")"), std::string::npos) << translated.json;
        w.ExpectInRow(grid, RowOf(w, grid, "DD26121011"), "执行中");
        w.SavePng(w.Root(grid), "customer-order-commands");
    });
}

// Shows: customer orders: one order opens as a new waybill in the waybill editor
TEST(CustomerOrderCommandsWalk, OneOrderBecomesANewWaybillInTheWaybillEditor)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomerOrders(w);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "DD26121004")].cells.back().Centre());
        CustomerOrderRowMenu(w, grid, "DD26121004", "转运单");
        HWND editor = w.ExpectWindow("运单录入");
        w.Expect("DD26121004", editor);
        w.Expect("嘉兴佳禾食品有限公司", editor);
        w.SavePng(editor, "customer-order-waybill");
        EXPECT_TRUE(w.Service().CallsTo("/api/translateRZOrder").empty());
        // The waybill the order filled in is not saved: leaving it asks first.
        waybill_editor_steps::LeaveUnsavedWaybill(w, editor);
    });
}

// Shows: customer orders: a rejected order is voided then deleted, and a verified one taken back
TEST(CustomerOrderCommandsWalk, ARejectedOrderIsInvalidatedThenDeletedAndAVerifiedOneTakenBack)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomerOrders(w);
        // 作废 takes only the rejected order of the two ticked, after its question.
        CustomerOrderTick(w, grid, "DD26121007", true);
        CustomerOrderTick(w, grid, "DD26121002", true);
        w.MarkCalls();
        w.Click("作废");
        w.Expect("您确认要【作废】所选的1条记录吗？");
        w.Click("是");
        const FakeCall invalid = w.ExpectCall("/api/invalidRZOrder");
        EXPECT_NE(invalid.json.find(R"("id":"66007")"), std::string::npos) << invalid.json;
        EXPECT_EQ(invalid.json.find(R"("id":"66002")"), std::string::npos) << invalid.json;
        CustomerOrderTick(w, grid, "DD26121002", false);
        // The invalidated order comes back as such, so 删除 is offered for it and takes it.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("删除");
        w.Click("是");
        const FakeCall deleted = w.ExpectCall("/api/deleteRZOrder");
        EXPECT_NE(deleted.json.find(R"("id":"66007")"), std::string::npos) << deleted.json;
        EXPECT_EQ(deleted.json.find(R"("id":"66002")"), std::string::npos) << deleted.json;
        w.ExpectGone("DD26121007", grid);
        // 取消审核 of the verified, finished order.
        CustomerOrderTick(w, grid, "DD26121006", true);
        w.MarkCalls();
        w.Click("取消审核");
        const FakeCall unverified = w.ExpectCall("/api/unverifyRZOrder");
        EXPECT_NE(unverified.json.find(R"("id":"66006")"), std::string::npos) << unverified.json;
        EXPECT_EQ(w.Service().CallsTo("/api/invalidRZOrder").size(), 1u);
        w.SavePng(w.Root(grid), "customer-order-invalidated-deleted");
    });
}

// The unit box right of its caption ("重量:", "体积:") reads the unit's name.
bool CustomerOrderUnitBoxReads(Walkthrough& w, HWND editor, const std::string& caption,
                               const std::string& unit)
{
    const Spot label = w.Expect(caption, editor);
    const int midY = (label.box.top + label.box.bottom) / 2;
    for (const Spot& s : w.Texts()) {
        if (s.text == unit && s.box.top <= midY && midY < s.box.bottom && s.box.left >= label.box.right - 2 &&
            s.box.left < label.box.right + 70)
            return true;
    }
    return false;
}

// Shows: customer orders: a rejected order is voided from its editor
TEST(CustomerOrderCommandsWalk, ARejectedOrderIsInvalidatedFromItsEditor)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenCustomerOrder(w, OpenCustomerOrders(w), "DD26121007");
        // The stored order's own units stand in the unit boxes, and stay there once the
        // service's answer to 作废 comes back into the form.
        EXPECT_TRUE(CustomerOrderUnitBoxReads(w, editor, "重量:", "千克"));
        EXPECT_TRUE(CustomerOrderUnitBoxReads(w, editor, "体积:", "立方米"));
        w.MarkCalls();
        w.Click("作废", editor);
        w.Expect("您确认要作废该条记录吗？");
        w.Click("是");
        const FakeCall invalid = w.ExpectCall("/api/invalidRZOrder");
        EXPECT_NE(invalid.json.find(R"("id":"66007")"), std::string::npos) << invalid.json;
        ExpectIdle(w, editor);
        EXPECT_TRUE(CustomerOrderUnitBoxReads(w, editor, "重量:", "千克"));
        EXPECT_TRUE(CustomerOrderUnitBoxReads(w, editor, "体积:", "立方米"));
        w.SavePng(editor, "customer-order-editor-invalidated");
    });
}

} // namespace
