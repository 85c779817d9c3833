// 短驳核销, both tiles of that caption: on the drayage orders a prepaid fee is written off from
// the row menu and booked once, and one written off in part shows what is written off and what
// is left open once queried again; on the goods lines checked lines are audited, the one audited
// already left out.

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWriteOffLists.h"

#include "platform/base/CodePage.h"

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
        HWND orders = OpenDrayageList(w, 0, "TH2612180001");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 3);
        // The orders stand below the runs: a short screen shows them once the wheel brings them up.
        const RECT list = WindowRectOf(w, orders);
        const POINT over{(list.left + list.right) / 2, (list.top + list.bottom) / 2};
        ASSERT_TRUE(w.ScrollTo("DB2612110092", over, 12, w.Root(orders)));
        ASSERT_TRUE(w.ScrollTo("DB2612100091", over, 12, w.Root(orders)));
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
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.SavePng(dialog, "write-off-drayage-prepay");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/insertRZDrayageOrderVerification");
        EXPECT_NE(booked.json.find(R"("bill_id":"96901")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("fee_type":"prepay")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("amount":"300")"), std::string::npos) << booked.json;
        w.ExpectGone("核销金额:");
        EXPECT_EQ(w.Service().WriteOffBookings().at("96901|prepay"), 1);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "96901", "v_prepay"), "300");
        ExpectIdle(w, orders);
    });
    walk.Run([](Walkthrough& w) {
        w.LogIn("demov1");
        HWND goods = OpenDrayageList(w, 0, "托运单号");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 3);
        w.Expect("运单单号:", w.Root(goods));
        // The two lines stand near the list's foot: a short screen shows them once the wheel
        // brings them up.
        const RECT list = WindowRectOf(w, goods);
        const POINT over{(list.left + list.right) / 2, (list.top + list.bottom) / 2};
        ASSERT_TRUE(w.ScrollTo("HZ2612100021", over, 12, w.Root(goods)));
        ASSERT_TRUE(w.ScrollTo("HZ2612110022", over, 12, w.Root(goods)));
        w.TickRow(goods, RowOf(w, goods, "HZ2612100021"));
        w.TickRow(goods, RowOf(w, goods, "HZ2612110022"));
        w.MarkCalls();
        w.Click("审核", w.Root(goods));
        const FakeCall verified = w.ExpectCall("/api/v1/verifyRZDrayage");
        EXPECT_NE(verified.json.find(R"("id":"96911")"), std::string::npos) << verified.json;
        EXPECT_EQ(verified.json.find(R"("id":"96912")"), std::string::npos) << verified.json;
        ExpectIdle(w, goods);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "96911", "is_verified"), "1");
        w.SavePng(w.Root(goods), "write-off-drayage-goods");
    });
}

// The cell of the column on the order's row, its column brought into view by the bar at the
// grid's foot, which goes back where it was.
std::string CellOfOrder(Walkthrough& w, HWND grid, const std::string& number, const char* heading)
{
    const int top = w.Rows(grid)[RowOf(w, grid, number)].top;
    const RECT area = WindowRectOf(w, grid);
    int x = area.left + 16 + 12;
    const auto inView = [&] {
        const Spot head = w.Find(heading, grid);
        return head && head.box.right <= area.right - 16;
    };
    int drags = 0;
    for (; drags < 30 && !inView(); ++drags, x += 40)
        w.Drag(POINT{x, area.bottom - 8}, POINT{x + 40, area.bottom - 8});
    const Spot cell = CellUnder(w, grid, RowDrawnAt(w, grid, top), heading);
    for (; drags > 0; --drags, x -= 40)
        w.Drag(POINT{x, area.bottom - 8}, POINT{x - 40, area.bottom - 8});
    EXPECT_TRUE(cell) << "no cell under " << platform::GbkToUtf8String(heading);
    return cell ? cell.text : std::string();
}

// When the order's own record comes to the write-off dialog: before the clerk types, while the
// caret waits in the empty amount, after the amount's first digit, or after the amount and the
// remark are typed.
enum class OrderAnswer { BeforeTheTyping, WhileTheCaretWaits, AmidTheAmount, AfterTheTyping };

// 100 of the order's 300 prepaid written off from the row menu with a remark typed in two goes,
// booked as typed; 查询 then shows 100 written off and 320 of the 420 open.
void WriteOffInPart(Walkthrough& w, OrderAnswer answer)
{
    w.LogIn("finance");
    HWND orders = OpenDrayageList(w, 0, "DB2612100091");
    ASSERT_NE(orders, nullptr);
    // 420 owed in all, 300 of it prepaid, none written off.
    EXPECT_EQ(CellOfOrder(w, orders, "DB2612100091", "结余"), "420");
    const POINT at = w.Rows(orders)[RowOf(w, orders, "DB2612100091")].cells.back().Centre();
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    const bool late = answer == OrderAnswer::AfterTheTyping;
    const bool held = answer != OrderAnswer::BeforeTheTyping;
    if (held)
        w.Service().HoldAnswers("/api/queryRZDrayageOrder");
    w.MarkCalls();
    w.ChooseMenuItem("√  现付核销");
    HWND dialog = w.Root(w.Expect("核销金额:").window);
    const Spot amount = BoxRightOf(w, dialog, w.Expect("核销金额:", dialog));
    ASSERT_TRUE(amount);
    if (held) {
        (void)w.ExpectCall("/api/queryRZDrayageOrder");
        EXPECT_FALSE(w.Find("DB2612100091", dialog)) << "the order showed before its answer went out";
    }
    const bool amid = answer == OrderAnswer::AmidTheAmount;
    if (answer == OrderAnswer::WhileTheCaretWaits || amid) {
        w.ClickAt(amount.Centre());
        if (amid)
            w.Type("1");
        w.Service().ReleaseAnswers();
    }
    if (!late) {
        // The dialog proposes the open part of the fee once the order's record is in; a digit
        // typed already stays, with the caret behind it.
        w.Expect("DB2612100091", dialog);
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(BoxRightOf(w, dialog, w.Expect("核销金额:", dialog)).text, amid ? "1" : "300");
    }
    // The clerk who waited in the box just types: the proposal gives way to the keys.
    if (answer == OrderAnswer::WhileTheCaretWaits)
        w.Type("100");
    else if (amid)
        w.Type("00");
    else
        w.TypeIntoBox(amount, "100");
    const Spot payment = w.Expect("支付方式:", dialog);
    w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y}, "现金");
    w.TypeInto("核销备注:", "部分", dialog);
    if (late) {
        // 保存 waits for the order: a booking now would go without the order's counterpart.
        w.ExpectDisabled("保存", dialog);
        w.Click("保存", dialog);
        EXPECT_TRUE(w.WaitUntilDoneBut(1));
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZDrayageOrderVerification").empty());
        w.Service().ReleaseAnswers();
        w.Expect("DB2612100091", dialog);
        ASSERT_TRUE(w.WaitUntilDone());
    }
    // The rest of the remark goes where the caret was, whenever the order came.
    w.Type("核销");
    EXPECT_EQ(BoxRightOf(w, dialog, w.Expect("核销金额:", dialog)).text, "100");
    EXPECT_EQ(BoxRightOf(w, dialog, w.Expect("核销备注:", dialog)).text, "部分核销");
    if (answer == OrderAnswer::BeforeTheTyping || late)
        w.SavePng(dialog, late ? "write-off-drayage-late-order" : "write-off-drayage-in-part");
    // 保存 comes on once the order is in, on a slow link after the typing: the clerk waits for it.
    w.ExpectEnabled("保存", dialog);
    w.MarkCalls();
    w.Click("保存", dialog);
    const FakeCall booked = w.ExpectCall("/api/insertRZDrayageOrderVerification");
    const std::string remark = "\"remark\":\"" + platform::GbkToUtf8String("部分核销") + "\"";
    const std::string target = "\"target\":\"" + platform::GbkToUtf8String("钱勇") + "\"";
    for (const std::string& field :
         {std::string(R"("amount":"100")"), std::string(R"("payment_type":"cash")"),
          std::string(R"("fee_type":"prepay")"), std::string(R"("bill_id":"96901")"),
          std::string(R"("department_id":"7")"), remark, target})
        EXPECT_NE(booked.json.find(field), std::string::npos) << field << " " << booked.json;
    w.ExpectGone("核销金额:");
    EXPECT_EQ(w.Service().WriteOffBookings().at("96901|prepay"), 1);

    w.MarkCalls();
    w.Click("查询", w.Root(orders));
    (void)w.ExpectCall("/api/queryRZDrayageOrder");
    ExpectIdle(w, orders);
    EXPECT_EQ(CellOfOrder(w, orders, "DB2612100091", "已核金额"), "100");
    EXPECT_EQ(CellOfOrder(w, orders, "DB2612100091", "结余"), "320");
    if (answer == OrderAnswer::BeforeTheTyping)
        w.SavePng(w.Root(orders), "write-off-drayage-order-in-part");
}

// Shows: 短驳核销 writes off part of an order's prepaid fee; 查询 shows it written off and the rest open
TEST(WriteOffListDrayageWalk, AnOrderWrittenOffInPartShowsTheWrittenOffAndOpenAmountsOnceQueried)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { WriteOffInPart(w, OrderAnswer::BeforeTheTyping); });
}

// Fault: the order's record, come after the typing, proposed the whole prepaid fee over the 100
// typed, and 300 was booked; it also took the caret out of 核销备注 into the amount, which refused the
// rest of the remark.
// Shows: 短驳核销: 100 and a remark typed before the order's record came are booked as typed, the proposal left out
TEST(WriteOffListDrayageWalk, AnAmountTypedBeforeTheOrderCameIsBookedAsTyped)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { WriteOffInPart(w, OrderAnswer::AfterTheTyping); });
}

// Fault: the order's record, come while the caret waited in the empty 核销金额, put 300 before the
// caret, and the 100 typed next was booked as 100300.
// Shows: 短驳核销: the amount typed once the proposal came into the box the caret was in replaces it
TEST(WriteOffListDrayageWalk, AnAmountTypedAsTheProposalComesReplacesIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { WriteOffInPart(w, OrderAnswer::WhileTheCaretWaits); });
}

// Fault: the order's record, come after the amount's first digit, put the caret back into the amount
// with the digit selected, and the rest of the amount replaced it: 00 was booked.
// Shows: 短驳核销: an amount begun before the proposal came goes on as typed, its caret where it was
TEST(WriteOffListDrayageWalk, AnAmountBegunBeforeTheProposalCameGoesOnAsTyped)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { WriteOffInPart(w, OrderAnswer::AmidTheAmount); });
}

} // namespace write_off_list_drayage_walk
