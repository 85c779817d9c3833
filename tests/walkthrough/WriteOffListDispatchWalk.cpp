// 派车单核销: the dispatch bills with their receivable and driver fees; the cash on delivery the
// bill collects is written off from the 核销 menu and booked once; checked bills are audited.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWriteOffLists.h"

#include <gtest/gtest.h>

#include <string>

namespace write_off_list_dispatch_walk
{

// Shows: 派车单核销 books a bill's 代收货款 and verifies a ticked bill
TEST(WriteOffListDispatchWalk, CashOnDeliveryIsWrittenOffAndCheckedBillsAudited)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "派车单核销");
        HWND grid = w.Grid("PC2612100061");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        for (const char* shown : {"受理时间从", "单号:", "发货单位:", "杭州恒达纺织有限公司"})
            w.Expect(shown, w.Root(grid));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "write-off-dispatch-list");

        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "PC2612100061")].cells.back().Centre());
        w.Click("核销");
        w.ChooseMenuItem("√  代收货款核销");
        HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("PC2612100061", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/insertDispatchVerification");
        EXPECT_NE(booked.json.find(R"("bill_id":"73101")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("fee_type":"collection_fee")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("amount":"2500")"), std::string::npos) << booked.json;
        w.ExpectGone("核销金额:");
        EXPECT_EQ(w.Service().WriteOffBookings().at("73101|collection_fee"), 1);

        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "PC2612130064"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/verifyDispatch");
        EXPECT_NE(verified.json.find(R"("id":"73104")"), std::string::npos) << verified.json;
        ExpectIdle(w, grid);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "73104", "is_verified"), "1");
    });
}

} // namespace write_off_list_dispatch_walk
