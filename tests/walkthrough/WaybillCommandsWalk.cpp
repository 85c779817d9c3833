// 运单管理's commands over waybills: locking, marking, fleet assignment, the consignor, the
// state and the warehouse post the chosen waybills to the stand-in, and the rows and menus
// then show what the stand-in answered.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// The enabled state of each item of the open menu, by its text; the menu is closed after.
std::map<std::string, bool> MenuStates(Walkthrough& w)
{
    std::map<std::string, bool> states;
    for (const auto& item : w.MenuItems())
        states[item.text] = item.enabled;
    w.Key(VK_ESCAPE);
    return states;
}

// Shows: 运单管理's 锁单 posts the ticked waybill and the menu then offers 取消锁单
TEST(WaybillCommandsWalk, LockFromTheBatchMenuPostsTheTickedWaybillAndTheMenuThenOffersUnlock)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.SavePng(w.Root(grid), "waybills-1600");
        const size_t row = RowOf(w, grid, "HZ2612170001");
        w.TickRow(grid, row);
        w.ExpectTicked(grid, row);
        w.Click("批量操作");
        std::map<std::string, bool> menu = MenuStates(w);
        EXPECT_TRUE(menu["锁单"]);
        EXPECT_FALSE(menu["取消锁单"]);
        w.MarkCalls();
        w.Click("批量操作");
        w.ChooseMenuItem("锁单");
        const FakeCall call = w.ExpectCall("/api/lockRZSOrder");
        EXPECT_EQ(call.json, R"({"items":[{"id":"61001","department_id":"12"}]})");
        // The stand-in's answer is now the row's: the ticked waybill can only be unlocked.
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "waybills-locked");
        w.Click("批量操作");
        menu = MenuStates(w);
        EXPECT_FALSE(menu["锁单"]);
        EXPECT_TRUE(menu["取消锁单"]);
    });
}

// Shows: 运单管理's 设置标记 asks, posts the waybill and the menu then offers 取消标记
TEST(WaybillCommandsWalk, MarkFromTheRowMenuAsksThenPostsTheWaybillAndTheMenuThenOffersUnmark)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        const size_t row = RowOf(w, grid, "HZ2612170008");
        const POINT at = w.Rows(grid)[row].cells.front().Centre();
        w.ClickAt(at);
        w.ClickAt(at, platform::test::MouseButton::Right);
        std::map<std::string, bool> menu = MenuStates(w);
        EXPECT_TRUE(menu["设置标记"]);
        EXPECT_FALSE(menu["取消标记"]);
        w.MarkCalls();
        w.ClickAt(at, platform::test::MouseButton::Right);
        w.ChooseMenuItem("设置标记");
        const Spot question =
            w.Expect("    标记托运单,单号为【HZ2612170008】,选择【是】标记托运单，【否】退出!");
        w.SavePng(w.Root(question.window), "mark-question");
        w.Click("是", w.Root(question.window));
        const FakeCall call = w.ExpectCall("/api/markRZSOrder");
        EXPECT_EQ(call.json, R"({"items":[{"id":"61008"}]})");
        ExpectIdle(w, grid);
        w.ClickAt(at, platform::test::MouseButton::Right);
        menu = MenuStates(w);
        EXPECT_FALSE(menu["设置标记"]);
        EXPECT_TRUE(menu["取消标记"]);
    });
}

// Shows: 运单管理's 批量修改发货单位 changes the ticked waybills' consignor and the rows show it
TEST(WaybillCommandsWalk, ConsignorOfTheTickedWaybillsChangesByTheBatchMenuAndTheRowsShowIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        for (const char* number : {"HZ2612170002", "HZ2612170005"})
            w.TickRow(grid, RowOf(w, grid, number));
        w.MarkCalls();
        w.Click("批量操作");
        w.ChooseMenuItem("批量修改发货单位");
        HWND prompt = w.Root(w.Expect("新的发货单位:").window);
        w.Expect("批量修改发货单位", prompt);
        w.TypeIntoBox(w.EditBoxes(prompt).front(), "Acme");
        w.SavePng(prompt, "consignor-prompt");
        w.Click("确定", prompt);
        const Spot question = w.Expect("您确认要把选中的2票的发货单位修改为【Acme】吗?");
        w.Click("是", w.Root(question.window));
        const FakeCall call = w.ExpectCall("/api/updateRZSOrderConsignorName");
        EXPECT_EQ(call.json, R"({"items":[{"id":"61002","consignor_name":"Acme"},)"
                             R"({"id":"61005","consignor_name":"Acme"}]})");
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170002"), "Acme");
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170005"), "Acme");
        EXPECT_FALSE(w.Rows(grid)[RowOf(w, grid, "HZ2612170001")].Has("Acme"));
    });
}

// 设置状态 and 设置仓库: a choice among the service's constants, posted for the ticked rows.
struct ConstantCase {
    const char* button;
    const char* title;
    const char* label;
    const char* choice;
    const char* path;
    const char* json;
};

// Shows: 运单管理's 设置状态 and 设置仓库 set the ticked waybills from their choosers
TEST(WaybillCommandsWalk, StateAndWarehouseOfTheTickedWaybillsAreSetFromTheirChoosers)
{
    const ConstantCase cases[] = {
        // The department is the one the user logged in to.
        {"设置状态", "选择运单状态", "运单状态:", "已到达", "/api/setRZSOrderState",
         R"({"items":[{"id":"61001","shipping_order_state":"arrived","department_id":"7"}]})"},
        {"设置仓库", "选择仓库类型", "仓库类型:", "收地仓库", "/api/setRZSOrderWarehouse",
         R"({"items":[{"id":"61001","site_type":"dest","department_id":"7"}]})"},
    };
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([&](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.TickRow(grid, RowOf(w, grid, "HZ2612170001"));
        for (const ConstantCase& c : cases) {
            w.MarkCalls();
            w.Click(c.button);
            const Spot label = w.Expect(c.label);
            HWND chooser = w.Root(label.window);
            w.Expect(c.title, chooser);
            w.Expect("确定", chooser);
            w.SavePng(chooser, std::string("chooser-") + (c.path + 5));
            // A click on the pick-only drop-down right of its caption opens its list; the choice
            // is clicked in the list (not on the page behind, which shows the same state texts)
            // until the box shows it.
            w.ChooseFromDropDownAt(chooser, c.label, POINT{label.box.right + 60, label.Centre().y}, c.choice);
            w.Click("确定", chooser);
            const FakeCall call = w.ExpectCall(c.path);
            EXPECT_EQ(call.json, c.json);
            ExpectIdle(w, grid);
        }
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170001"), "已到达");
    });
}

// Shows: 运单管理's 订单分配 posts the fleet chosen in 车队选择; 取消分配 takes it back
TEST(WaybillCommandsWalk, FleetAssignmentPostsTheChosenFleetForTheTickedWaybillsAndTheRowsShowIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.TickRow(grid, RowOf(w, grid, "HZ2612170008"));
        w.MarkCalls();
        w.Click("批量操作");
        w.ChooseMenuItem("订单分配");
        HWND chooser = w.ExpectWindow("车队选择");
        w.Click("城配二队", chooser);
        w.SavePng(chooser, "fleet-chooser");
        w.Click("确定", chooser);
        const Spot question = w.Expect("您确认要对1条订单进行【订单分配】操作吗？");
        w.Click("是", w.Root(question.window));
        const FakeCall call = w.ExpectCall("/api/assignRZSOrder");
        EXPECT_EQ(call.json, R"({"items":[{"id":"61008","fleet_id":"33"}]})");
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170008"), "城配二队");
        // 取消分配 takes it off again.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("批量操作");
        w.ChooseMenuItem("取消分配");
        const Spot undo = w.Expect("您确认要对1条订单进行【取消分配】操作吗？");
        w.Click("是", w.Root(undo.window));
        EXPECT_EQ(w.ExpectCall("/api/unassignRZSOrder").json, R"({"items":[{"id":"61008"}]})");
        ExpectIdle(w, grid);
        EXPECT_FALSE(w.Rows(grid)[RowOf(w, grid, "HZ2612170008")].Has("城配二队"));
    });
}

} // namespace
