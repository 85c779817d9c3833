// 配送中心's commands clicked inside the centre: on 历史记录 a waiting waybill fetched by its
// customer, a fetched one taken back, one invalidated, the state and warehouse of ticked
// waybills set, and a transfer opened with the waybill's goods; on 回单管理 a receipt signed for
// and ticked receipts sent on. Each checks what the stand-in received and what the rows show.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

HWND OpenCentreHistory(Walkthrough& w)
{
    w.LogIn("dispatcher");
    w.OpenTile("配送中心");
    w.Expect("历史记录");
    HWND history = w.Grid("HZ2612150021");
    EXPECT_NE(history, nullptr);
    if (history != nullptr) {
        w.ExpectRows(history, 8);
        ExpectIdle(w, history);
    }
    return history;
}

// Makes the row of the waybill number the current one by a click on its first cell.
void ChooseWaybill(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.front().Centre());
}

// The page's own button of the caption: the highest text of it on the page (a grid column may
// carry the same caption further down).
Spot PageButton(Walkthrough& w, HWND page, const std::string& caption)
{
    (void)w.Expect(caption, page);
    Spot best;
    for (const Spot& s : w.Texts())
        if (s.text == caption && w.Root(s.window) == page && (!best || s.box.top < best.box.top))
            best = s;
    return best;
}

bool Sends(const FakeCall& call, const std::string& part)
{
    return call.json.find(part) != std::string::npos;
}

// Shows: 配送中心's 客户自提 saves a pickup, 取消自提 takes one back, 作废 voids the centre's own waybill
TEST(DistributionCentreCommandsWalk, AWaybillIsFetchedByItsCustomerAnotherTakenBackAndOneInvalidated)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND history = OpenCentreHistory(w);
        ASSERT_NE(history, nullptr);
        HWND page = w.Root(history);

        // 客户自提 of the current waiting waybill: its pickup, saved to the centre's path. Waiting,
        // it has no pickup to take back or look at.
        ChooseWaybill(w, history, "HZ2612170023");
        w.ExpectDisabled("取消自提", page);
        w.ExpectDisabled("自提信息", page);
        w.MarkCalls();
        w.ClickAt(PageButton(w, page, "客户自提").Centre());
        HWND pickup = w.Root(w.Expect("新建客户自提").window);
        w.Expect("HZ2612170023", pickup);
        ExpectIdle(w, pickup);
        w.TypeInto("签收人:", "赵小兵");
        // Tab leaves the signer box and closes the list of receivers its typing opened.
        w.Key(VK_TAB);
        w.SavePng(pickup, "distribution_centre_pickup_form");
        ExpectIdle(w, pickup);
        w.Click("保存", pickup);
        const FakeCall taken = w.ExpectCall("/api/takeDCSOrder");
        EXPECT_TRUE(Sends(taken, R"("id":"64003")")) << taken.json;
        EXPECT_TRUE(SendsText(taken, "赵小兵")) << taken.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/takeRZSOrder").empty());
        // The recorded pickup stays on show until the user leaves it.
        ExpectIdle(w, pickup);
        w.Click("退出", pickup);
        w.ExpectGone("新建客户自提");
        // The centre now holds it fetched: its row read again says so, and its pickup may be
        // taken back or looked at, no longer made again.
        ExpectIdle(w, history);
        w.ExpectInRow(history, RowOf(w, history, "HZ2612170023"), "已送达");
        ChooseWaybill(w, history, "HZ2612170023");
        w.ExpectEnabled("取消自提", page);
        w.ExpectEnabled("自提信息", page);
        w.ExpectDisabled("客户自提", page);
        w.SavePng(page, "distribution_centre_history_fetched");

        // 取消自提 of a fetched waybill asks, then posts the centre's undoing.
        ExpectIdle(w, history);
        ChooseWaybill(w, history, "HZ2612150024");
        w.MarkCalls();
        w.ClickAt(PageButton(w, page, "取消自提").Centre());
        HWND question = w.Root(w.Expect("您确认要取消该运单的【自提】吗？").window);
        w.Click("是", question);
        const FakeCall untaken = w.ExpectCall("/api/untakeDCSOrder");
        EXPECT_TRUE(Sends(untaken, R"("id":"64004")")) << untaken.json;
        EXPECT_TRUE(Sends(untaken, R"("department_id":"7")")) << untaken.json;
        w.ExpectInRow(history, RowOf(w, history, "HZ2612150024"), "待发运");

        // 作废 of the centre's own waiting waybill.
        ExpectIdle(w, history);
        ChooseWaybill(w, history, "HZ2612150021");
        w.MarkCalls();
        w.ClickAt(PageButton(w, page, "作废").Centre());
        HWND ask = w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window);
        w.Click("是", ask);
        const FakeCall invalidated = w.ExpectCall("/api/invalidRZSOrder");
        EXPECT_TRUE(Sends(invalidated, R"("id":"64001")")) << invalidated.json;
        w.SavePng(page, "distribution_centre_history_commands");
    });
}

// Shows: 配送中心's 设置状态 and 设置仓库 set the ticked waybills
TEST(DistributionCentreCommandsWalk, TheTickedWaybillsTakeTheChosenStateAndWarehouse)
{
    const struct {
        const char* button;
        const char* label;
        const char* choice;
        const char* path;
        const char* json;
    } cases[] = {
        {"设置状态", "运单状态:", "已签收", "/api/setRZSOrderState",
         R"({"items":[{"id":"64002","shipping_order_state":"signed","department_id":"7"},)"
         R"({"id":"64007","shipping_order_state":"signed","department_id":"7"}]})"},
        {"设置仓库", "仓库类型:", "收地仓库", "/api/setRZSOrderWarehouse",
         R"({"items":[{"id":"64002","site_type":"dest","department_id":"7"},)"
         R"({"id":"64007","site_type":"dest","department_id":"7"}]})"},
    };
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([&](Walkthrough& w) {
        HWND history = OpenCentreHistory(w);
        ASSERT_NE(history, nullptr);
        HWND page = w.Root(history);
        for (const char* number : {"HZ2612160022", "HZ2612150027"})
            w.TickRow(history, RowOf(w, history, number));
        for (const auto& c : cases) {
            SCOPED_TRACE(platform::GbkToUtf8String(c.button));
            w.MarkCalls();
            w.ClickAt(PageButton(w, page, c.button).Centre());
            const Spot label = w.Expect(c.label);
            HWND chooser = w.Root(label.window);
            // The pick-only box right of its caption opens its list; the choice is clicked there
            // until the box shows it.
            w.ChooseFromDropDownAt(chooser, c.label, POINT{label.box.right + 60, label.Centre().y}, c.choice);
            w.Click("确定", chooser);
            EXPECT_EQ(w.ExpectCall(c.path).json, c.json);
            ExpectIdle(w, history);
        }
        // The rows show the state the service answered.
        for (const char* number : {"HZ2612160022", "HZ2612150027"})
            w.ExpectInRow(history, RowOf(w, history, number), "已签收");
        w.ExpectInRow(history, RowOf(w, history, "HZ2612150021"), "待发运");
    });
}

// Shows: 配送中心's 中转 opens 新建中转单 with the waiting waybill's goods
TEST(DistributionCentreCommandsWalk, ATransferOfAWaitingWaybillOpensWithItsGoods)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND history = OpenCentreHistory(w);
        ASSERT_NE(history, nullptr);
        HWND page = w.Root(history);
        ChooseWaybill(w, history, "HZ2612170023");
        w.MarkCalls();
        w.ClickAt(PageButton(w, page, "中转").Centre());
        HWND editor = w.ExpectWindow("新建中转单");
        ASSERT_NE(editor, nullptr);
        const FakeCall stock = w.ExpectCall("/api/queryDCSOrderInventory");
        EXPECT_TRUE(Sends(stock, R"("id":"64003")")) << stock.json;
        ExpectIdle(w, editor);
        // The waybill's number and goods stand in the new transfer.
        for (const char* shown : {"HZ2612170023", "液晶电视"})
            w.Expect(shown, editor);
        w.SavePng(editor, "distribution_centre_transfer");
    });
}

// Shows: 配送中心's 中转 names the waybill's delivery kind in both its boxes
TEST(DistributionCentreCommandsWalk, ATransferNamesTheWaybillsDeliveryKindInBothItsBoxes)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND history = OpenCentreHistory(w);
        ASSERT_NE(history, nullptr);
        HWND page = w.Root(history);
        // A waybill to be delivered: its kind comes from the centre's stock as a code.
        ChooseWaybill(w, history, "HZ2612150021");
        w.ClickAt(PageButton(w, page, "中转").Centre());
        HWND editor = w.ExpectWindow("新建中转单");
        ASSERT_NE(editor, nullptr);
        ExpectIdle(w, editor);
        w.Expect("HZ2612150021", editor);
        // The waybill's 送货方式 and the transfer's own show the kind's name, never the code.
        // The waybill's part fills from its own reply: wait until both boxes show the name.
        const auto named = [&] {
            size_t count = 0;
            for (const Spot& s : w.Texts())
                if (w.Root(s.window) == editor && s.text == "送货")
                    ++count;
            return count;
        };
        EXPECT_TRUE(w.WaitFor([&] { return named() == 2U; })) << named() << " boxes show 送货";
        EXPECT_FALSE(w.Find("delivery", editor));
        w.SavePng(editor, "distribution_centre_transfer_delivery_kind");
    });
}

// Shows: 配送中心's 回单管理 signs for the current receipt, and 回单发出 sends the ticked ones on
TEST(DistributionCentreCommandsWalk, AReceiptIsSignedForAndTheTickedOnesSentOn)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("配送中心");
        w.Expect("历史记录");
        w.Click("回单管理");
        HWND grid = w.Grid("HZ2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        ExpectIdle(w, grid);
        HWND page = w.Root(grid);

        // 签收 of the current waiting receipt through its dialog, to the centre's path.
        ChooseWaybill(w, grid, "HZ2612170001");
        w.MarkCalls();
        w.ClickAt(PageButton(w, page, "签收").Centre());
        HWND dialog = w.ExpectWindow("回单签收");
        w.TypeInto("签收人:", "李四");
        w.Click("确定", dialog);
        const FakeCall signedFor = w.ExpectCall("/api/signedDCSOrderReceipt");
        EXPECT_TRUE(Sends(signedFor, R"("id":"61001")")) << signedFor.json;
        EXPECT_TRUE(SendsText(signedFor, "李四")) << signedFor.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/signedRZSOrderReceipt").empty());
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170001"), "已签收");

        // 回单发出 of the ticked receipts through the batch dialog: the signed and the handed in.
        ExpectIdle(w, grid);
        for (const char* number : {"HZ2612170003", "HZ2612170004"})
            w.TickRow(grid, RowOf(w, grid, number));
        w.MarkCalls();
        w.ClickAt(PageButton(w, page, "回单发出").Centre());
        HWND batch = w.Root(w.Expect("确定").window);
        w.SavePng(batch, "distribution_centre_receipt_send");
        w.Click("确定", batch);
        const FakeCall sent = w.ExpectCall("/api/sentDCSOrderReceipt");
        for (const char* part : {R"("id":"61003")", R"("id":"61004")"})
            EXPECT_TRUE(Sends(sent, part)) << part << " in " << sent.json;
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170003"), "已发出");
        w.SavePng(page, "distribution_centre_receipts_sent");
    });
}

} // namespace
