// 运单核销's 批量核销 as a cashier settles the month: 月结核销 opens the batch write-off, 查询 lists
// the waybills the service holds still owing their monthly fee, two are picked over to the right,
// 核销 asks how it was paid and books them in one request, each once; a second 核销 books nothing
// more, and 查询 again lists the two no more.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace write_off_list_batch_walk
{

// Shows: 运单核销 → 月结核销 writes two picked waybills off together, each booked once
TEST(WriteOffListBatchWalk, PickedWaybillsAreWrittenOffTogetherEachBookedOnce)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "运单核销");
        HWND page = w.Root(w.Grid("HZ2612100021"));
        w.Click("批量核销", page);
        w.ChooseMenuItem("√  月结核销");
        const HWND dialog = w.Root(w.Expect("月结").window);
        ASSERT_NE(dialog, page);
        w.MarkCalls();
        w.Click("查询", dialog);
        const FakeCall listed = w.ExpectCall("/api/queryRZSOrderUnpayFee");
        EXPECT_NE(listed.json.find(R"("fee_type":"monthly")"), std::string::npos) << listed.json;
        // The list fills once the reply is handled.
        // The branch's accepted waybills of the month owing their monthly fee: 61303 and the
        // twelve of 18 December.
        const HWND source = w.Grid(w.Expect("HZ2612120023", dialog) ? "HZ2612120023" : "");
        ASSERT_NE(source, nullptr);
        w.ExpectRows(source, 13);
        ExpectIdle(w, source);
        // A double click takes a waybill over to the right-hand list.
        w.DoubleClick("HZ2612120023", dialog);
        w.DoubleClick("HZ2612180101", dialog);
        w.ExpectRows(source, 11);
        w.SavePng(dialog, "write-off-batch-picked");

        w.MarkCalls();
        w.Click("核销", dialog);
        const Spot payment = w.Expect("支付方式:");
        const HWND form = w.Root(payment.window);
        ASSERT_NE(form, dialog);
        // The arrow at the right end of the box beside the caption.
        w.ChooseFromDropDownAt(form, "支付方式:", POINT{payment.box.right + 120, payment.Centre().y}, "现金");
        w.SavePng(form, "write-off-batch-form");
        w.Click("确定", form);
        const FakeCall booked = w.ExpectCall("/api/insertRZSOrderVerification");
        for (const char* part : {R"("bill_id":"61303")", R"("bill_id":"65001")", R"("fee_type":"monthly")",
                                 R"("amount":"1250.00")", R"("amount":"180.00")", R"("payment_type":"cash")"})
            EXPECT_NE(booked.json.find(part), std::string::npos) << part << "\n" << booked.json;
        EXPECT_TRUE(w.WaitUntil([&] { return w.Service().WriteOffBookings().size() == 2; }));
        EXPECT_EQ(w.Service().WriteOffBookings(),
                  (std::map<std::string, int>{{"61303|monthly", 1}, {"65001|monthly", 1}}));
        ExpectIdle(w, source);
        w.SavePng(dialog, "write-off-batch-booked");

        // The booked waybills are gone from the right-hand list: 核销 again books nothing.
        w.MarkCalls();
        w.Click("核销", dialog);
        const Spot again = w.Expect("支付方式:");
        const HWND second = w.Root(again.window);
        w.ChooseFromDropDownAt(second, "支付方式:", POINT{again.box.right + 120, again.Centre().y}, "现金");
        w.Click("确定", second);
        w.ExpectGone("支付方式:");
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZSOrderVerification").size(), 1u);
        EXPECT_EQ(w.Service().WriteOffBookings().size(), 2u);

        // Asked again, the service owes nothing more on the two.
        w.MarkCalls();
        w.Click("查询", dialog);
        (void)w.ExpectCall("/api/queryRZSOrderUnpayFee");
        w.ExpectRows(source, 11);
        w.ExpectGone("HZ2612120023", dialog);
    });
}

} // namespace write_off_list_batch_walk
