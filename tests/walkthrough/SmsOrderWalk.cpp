// 短信通知 of a saved transfer order: the SMS dialog offers the order message types and the
// receivers, shows the stored template of the chosen pair, and 确定 has the stand-in send the
// message for the order's waybill; 取消 sends nothing; without the order page's right the service
// refuses the message. 发送短信 of a transport order from 发车记录 sends the message for the
// waybills ticked in its list, and so does 运输跟踪's, with the abnormality typed there.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Opens the drop-down of the focused box with the down key and clicks the entry that starts so:
// in the list over the dialog, not the same text on the window under it (a column of its grid).
void SmsWalkPick(Walkthrough& w, HWND top, const std::string& entry)
{
    w.Key(VK_DOWN);
    Spot found;
    (void)w.WaitFor([&] {
        for (const Spot& spot : w.Texts()) {
            if (spot.window == nullptr)
                continue;
            if (w.Root(spot.window) == top)
                return false;
            if (spot.text.rfind(entry, 0) == 0) {
                found = spot;
                return true;
            }
        }
        return false;
    });
    if (!found) {
        w.SavePng(top, "sms-no-entry");
        ADD_FAILURE() << "no entry " << platform::GbkToUtf8String(entry);
        return;
    }
    w.ClickAt(found.Centre());
}

bool SmsWalkSent(const FakeCall& call, const std::string& part)
{
    return call.json.find(platform::GbkToUtf8String(part)) != std::string::npos;
}

// A transfer order for the first sample waybill, saved, in its editor.
HWND SavedTransferOrder(Walkthrough& w)
{
    HWND grid = OpenWaybills(w);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612170001")].cells.front().Centre());
    w.Click("外包");
    HWND editor = w.ExpectForm("新建外包单");
    w.ChooseFromDropDown(editor, "承运单位", "浙江安吉物流有限公司");
    w.ChooseFromDropDown(editor, "发货网点", "安吉物流杭州站");
    w.ChooseFromDropDown(editor, "目的网点", "安吉物流宁波站");
    w.TypeIntoBox(EditBoxBeside(w, editor, "运　　费"), "75");
    w.Key(VK_TAB);
    w.MarkCalls();
    w.Click("保存", editor);
    (void)w.ExpectCall("/api/insertRZTransferOrder");
    return w.ExpectWindow("外包单信息【ZZ2612190001】");
}

// Shows: a transfer order's 短信通知 shows the chosen template and sends it for its waybill
TEST(SmsOrderWalk, ATransferOrderSendsTheChosenMessageForItsWaybill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = SavedTransferOrder(w);
        ASSERT_NE(editor, nullptr);

        // 取消 ends the dialog and sends nothing.
        w.Click("短信通知", editor);
        HWND sms = w.ExpectWindow("发送短信");
        ASSERT_NE(sms, nullptr);
        w.Click("取消", sms);
        w.ExpectGone("短信类型:");

        w.Click("短信通知", editor);
        sms = w.ExpectWindow("发送短信");
        w.Expect("收信人:", sms);
        w.MarkCalls();
        // The type box has the focus; the receiver starts as the consignor, so choosing the type
        // asks for that pair's template.
        SmsWalkPick(w, sms, "到货通知");
        const FakeCall consignor = w.ExpectCall("/api/queryRZSMSTemp");
        EXPECT_TRUE(SmsWalkSent(consignor, R"("sms_type":"arrival","sms_receiver":"consignor")"))
            << consignor.json;
        w.Expect("【发货人】您好，您发往【到站】的货物（运单号【运单号】）已到达。", sms);
        w.SavePng(sms, "sms-order-consignor");
        w.MarkCalls();
        // Tab moves on to the receiver.
        w.Key(VK_TAB);
        SmsWalkPick(w, sms, "收货人");
        const FakeCall consignee = w.ExpectCall("/api/queryRZSMSTemp");
        EXPECT_TRUE(SmsWalkSent(consignee, R"("sms_type":"arrival","sms_receiver":"consignee")"))
            << consignee.json;
        w.Expect("【收货人】您好，您的货物（运单号【运单号】）已到达【到站】，请及时提货。", sms);
        w.SavePng(sms, "sms-order");

        w.MarkCalls();
        w.Click("确定", sms);
        const FakeCall send = w.ExpectCall("/api/sendRZSMS");
        EXPECT_TRUE(SmsWalkSent(send, R"("sms_type":"arrival","sms_receiver":"consignee")")) << send.json;
        EXPECT_TRUE(SmsWalkSent(send, R"("order_id":"76001","order_type":"transfer_order")")) << send.json;
        EXPECT_TRUE(SmsWalkSent(send, R"("receiver":[{"id":"61001"}])")) << send.json;
        EXPECT_FALSE(SmsWalkSent(send, "sms_content")) << send.json;
        w.ExpectGone("短信类型:");
        EXPECT_EQ(w.Service().CallsTo("/api/sendRZSMS").size(), 1U);
    });
}

// The service took the transfer page's right away after the login: the send is refused with the
// service's words, the dialog has gone and the order's editor stays as it was.
// Shows: 短信通知 after the page's right was withdrawn is refused in the service's words
TEST(SmsOrderWalk, AMessageOfAPageWhoseRightWasWithdrawnIsRefused)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = SavedTransferOrder(w);
        ASSERT_NE(editor, nullptr);
        w.Click("短信通知", editor);
        HWND sms = w.ExpectWindow("发送短信");
        ASSERT_NE(sms, nullptr);
        SmsWalkPick(w, sms, "到货通知");
        w.Expect("【发货人】您好，您发往【到站】的货物（运单号【运单号】）已到达。", sms);

        w.Service().WithholdRight("rz_transfer_order_mg");
        const size_t before = w.Service().Calls().size();
        w.MarkCalls();
        w.Click("确定", sms);
        const FakeCall send = w.ExpectCall("/api/sendRZSMS");
        EXPECT_TRUE(SmsWalkSent(send, R"("order_id":"76001","order_type":"transfer_order")")) << send.json;
        const Spot refusal = w.Expect("【没有发送短信的权限】");
        w.SavePng(w.Root(refusal.window), "sms-send-refused");
        w.Key(VK_RETURN);
        w.ExpectGone("【没有发送短信的权限】");
        w.ExpectGone("短信类型:");

        // The send was the only request; the order's editor is still open on the same order.
        const std::vector<FakeCall> calls = w.Service().Calls();
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back().path, "/api/sendRZSMS");
        EXPECT_EQ(w.ExpectWindow("外包单信息【ZZ2612190001】"), editor);
        EXPECT_TRUE(w.Enabled(w.Expect("短信通知", editor)));
    });
}

// 发车记录 → YS202612170001 → 运输单信息: 发送短信 waits for a ticked waybill; with the first and
// the third of the order's three ticked, the message goes for the order and those two waybills.
// Shows: 运输单信息's 发送短信 sends the chosen message for the ticked waybills
TEST(SmsOrderWalk, ATransportOrderSendsTheChosenMessageForItsTickedWaybills)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND orders = w.Grid("YS202612170001");
        ASSERT_NE(orders, nullptr);
        w.ClickAt(w.Rows(orders)[RowOf(w, orders, "YS202612170001")].cells[3].Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("运输单信息");
        ASSERT_NE(editor, nullptr);
        HWND waybills = w.Grid("HZ2612160101", editor);
        ASSERT_NE(waybills, nullptr);
        w.ExpectRows(waybills, 3);
        ExpectIdle(w, waybills);
        EXPECT_FALSE(w.Enabled(w.Expect("发送短信", editor))) << "nothing is ticked yet";

        w.TickRow(waybills, RowOf(w, waybills, "HZ2612160101"));
        w.TickRow(waybills, RowOf(w, waybills, "HZ2612160103"));
        ASSERT_TRUE(w.ExpectEnabled("发送短信", editor)) << "发送短信 waits for the ticks";
        w.SavePng(editor, "sms-transport-order-ticked");
        w.Click("发送短信", editor);
        HWND sms = w.ExpectWindow("发送短信");
        ASSERT_NE(sms, nullptr);
        w.MarkCalls();
        SmsWalkPick(w, sms, "到货通知");
        const FakeCall consignor = w.ExpectCall("/api/queryRZSMSTemp");
        EXPECT_TRUE(SmsWalkSent(consignor, R"("sms_type":"arrival","sms_receiver":"consignor")"))
            << consignor.json;
        w.Expect("【发货人】您好，您发往【到站】的货物（运单号【运单号】）已到达。", sms);
        w.MarkCalls();
        w.Key(VK_TAB);
        SmsWalkPick(w, sms, "收货人");
        const FakeCall consignee = w.ExpectCall("/api/queryRZSMSTemp");
        EXPECT_TRUE(SmsWalkSent(consignee, R"("sms_type":"arrival","sms_receiver":"consignee")"))
            << consignee.json;
        w.Expect("【收货人】您好，您的货物（运单号【运单号】）已到达【到站】，请及时提货。", sms);
        w.SavePng(sms, "sms-transport-order");

        w.MarkCalls();
        w.Click("确定", sms);
        const FakeCall send = w.ExpectCall("/api/sendRZSMS");
        EXPECT_TRUE(SmsWalkSent(send, R"("sms_type":"arrival","sms_receiver":"consignee")")) << send.json;
        EXPECT_TRUE(SmsWalkSent(send, R"("order_id":"71001","order_type":"transport_order")")) << send.json;
        EXPECT_TRUE(SmsWalkSent(send, R"("receiver":[{"id":"61311"},{"id":"61313"}])")) << send.json;
        EXPECT_FALSE(SmsWalkSent(send, "sms_content")) << send.json;
        w.ExpectGone("短信类型:");
        EXPECT_EQ(w.Service().CallsTo("/api/sendRZSMS").size(), 1U);
        // The order's editor stays on the same order.
        EXPECT_EQ(w.ExpectWindow("运输单信息"), editor);
    });
}

// 发车记录 → YS202612170001's row menu → 运输跟踪: the abnormality typed beside 发送短信 goes with
// the chosen message for the order and two of the three waybills loaded on it, ticked in the
// tracking window's list.
// Shows: 运输跟踪's 发送短信 sends the typed abnormality for the ticked waybills
TEST(SmsOrderWalk, TheTrackingWindowSendsTheAbnormalityForItsTickedWaybills)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND orders = w.Grid("YS202612170001");
        ASSERT_NE(orders, nullptr);
        w.ClickAt(w.Rows(orders)[RowOf(w, orders, "YS202612170001")].cells[3].Centre());
        ExpectIdle(w, orders);
        w.RightClick("YS202612170001", orders);
        w.ChooseMenuItem("运输跟踪");
        HWND tracking = w.ExpectWindow("运输跟踪");
        ASSERT_NE(tracking, nullptr);
        HWND waybills = w.Grid("2026-12-17 08:10:00", tracking);
        ASSERT_NE(waybills, nullptr);
        w.ExpectRows(waybills, 3);
        ExpectIdle(w, waybills);
        w.TickRow(waybills, 0);
        w.TickRow(waybills, 2);
        w.TypeIntoBox(EditBoxBeside(w, tracking, "异常描述:"), "外箱受潮");
        w.Key(VK_TAB);
        w.SavePng(tracking, "sms-tracking-ticked");

        w.Click("发送短信", tracking);
        HWND sms = w.ExpectWindow("发送短信");
        ASSERT_NE(sms, nullptr);
        w.MarkCalls();
        SmsWalkPick(w, sms, "异常");
        (void)w.ExpectCall("/api/queryRZSMSTemp");
        w.MarkCalls();
        w.Key(VK_TAB);
        SmsWalkPick(w, sms, "收货人/发货人");
        const FakeCall lookup = w.ExpectCall("/api/queryRZSMSTemp");
        EXPECT_TRUE(SmsWalkSent(lookup, R"("sms_type":"abnormal","sms_receiver":"both")")) << lookup.json;
        w.Expect("您好，运单【运单号】在途异常：【异常描述】，我们正在处理。", sms);
        w.SavePng(sms, "sms-tracking");

        w.MarkCalls();
        w.Click("确定", sms);
        const FakeCall send = w.ExpectCall("/api/sendRZSMS");
        EXPECT_TRUE(SmsWalkSent(send, R"("sms_type":"abnormal","sms_receiver":"both")")) << send.json;
        EXPECT_TRUE(SmsWalkSent(send, R"("order_id":"71001","order_type":"transport_order")")) << send.json;
        EXPECT_TRUE(SmsWalkSent(send, R"("abnormal_descr":"外箱受潮")")) << send.json;
        EXPECT_TRUE(
            SmsWalkSent(send, R"("receiver":[{"shipping_order_id":"61311"},{"shipping_order_id":"61313"}])"))
            << send.json;
        w.ExpectGone("短信类型:");
        EXPECT_EQ(w.Service().CallsTo("/api/sendRZSMS").size(), 1U);
    });
}

} // namespace
