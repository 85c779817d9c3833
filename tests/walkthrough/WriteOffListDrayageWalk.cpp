// 短驳核销, both tiles of that caption: on the drayage orders a prepaid fee is written off from
// the row menu and booked once; on the goods lines checked lines are audited, the one audited
// already left out.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeWriteOffListBook.h"

#include <gtest/gtest.h>

#include <string>

namespace write_off_list_drayage_walk
{

// The nth tile of that caption (each account holds one: the drayage orders' or their goods
// lines'), once its first query is answered.
HWND OpenDrayageList(Walkthrough& w, size_t nth, const std::string& shown)
{
    OpenNthTile(w, "短驳核销", nth);
    EXPECT_TRUE(w.WaitUntilDone());
    return w.Grid(shown);
}

// Shows: 短驳核销 writes a drayage order's prepaid fee off and audits checked goods lines
TEST(WriteOffListDrayageWalk, AnOrdersFeeIsWrittenOffAndCheckedGoodsLinesAudited)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        // The drayage orders' list is the finance clerk's; the goods lines' the account of drayage
        // by goods line's.
        w.LogIn("finance");
        HWND orders = OpenDrayageList(w, 0, "DB2612110092");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 3);
        for (const char* shown : {"派车时间从:", "派车单号:", "短驳单列表:", "钱勇", "浙A5F882"})
            w.Expect(shown, w.Root(orders));
        ExpectIdle(w, orders);
        w.SavePng(w.Root(orders), "write-off-drayage-orders");

        const POINT at = w.Rows(orders)[RowOf(w, orders, "DB2612100091")].cells.back().Centre();
        w.ClickAt(at);
        w.ClickAt(at, platform::test::MouseButton::Right);
        w.ChooseMenuItem("√  现付核销");
        HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("DB2612100091", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ClickAt(POINT{payment.box.right + 140, payment.Centre().y});
        w.Click("现金");
        w.SavePng(dialog, "write-off-drayage-prepay");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/insertRZDrayageOrderVerification");
        EXPECT_NE(booked.json.find(R"("bill_id":"96901")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("fee_type":"prepay")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("amount":"300")"), std::string::npos) << booked.json;
        w.ExpectGone("核销金额:");
        EXPECT_EQ(w.Service().WriteOffBookings().at("96901|prepay"), 1);
        EXPECT_EQ(w.Service().WriteOffLists().Field("96901", "v_prepay"), "300");
        ExpectIdle(w, orders);
    });
    walk.Run([](Walkthrough& w) {
        w.LogIn("demov1");
        HWND goods = OpenDrayageList(w, 0, "HZ2612110022");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 3);
        w.Expect("运单单号:", w.Root(goods));
        w.TickRow(goods, RowOf(w, goods, "HZ2612100021"));
        w.TickRow(goods, RowOf(w, goods, "HZ2612110022"));
        w.MarkCalls();
        w.Click("审核", w.Root(goods));
        const FakeCall verified = w.ExpectCall("/api/v1/verifyRZDrayage");
        EXPECT_NE(verified.json.find(R"("id":"96911")"), std::string::npos) << verified.json;
        EXPECT_EQ(verified.json.find(R"("id":"96912")"), std::string::npos) << verified.json;
        ExpectIdle(w, goods);
        EXPECT_EQ(w.Service().WriteOffLists().Field("96911", "is_verified"), "1");
        w.SavePng(w.Root(goods), "write-off-drayage-goods");
    });
}

} // namespace write_off_list_drayage_walk
