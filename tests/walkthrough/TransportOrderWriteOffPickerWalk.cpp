// 大车核销's 批量核销 → 油卡核销 as a cashier pays the trucks' oil cards: 查询 lists the stored
// transport orders still owing their oil card, one is picked and written off, and 查询 again no
// longer offers it while the other order still owing stays.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreAmounts.h"

#include <gtest/gtest.h>

#include <string>

namespace transport_order_write_off_picker_walk
{

// The sample truck order owing its oil card that the cashier pays, and another owing one.
constexpr const char* kPaidOrder = "YS202612170001";
constexpr const char* kOwingOrder = "YS2612100001";

bool Shows(Walkthrough& w, HWND grid, const std::string& number)
{
    for (const GridRow& row : w.Rows(grid))
        if (row.Has(number))
            return true;
    return false;
}

// Shows: 大车核销 → 油卡核销: a truck order's oil card written off is gone from the picker at the next 查询
TEST(TransportOrderWriteOffPickerWalk, AnOrdersFeeWrittenOffIsGoneFromThePickerTheNextTime)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "大车核销");
        HWND page = w.Root(w.Grid("YS2612100001"));
        w.Click("批量核销", page);
        w.ChooseMenuItem("√  油卡核销");
        const HWND dialog = w.Root(w.Expect("油卡").window);
        ASSERT_NE(dialog, page);
        w.MarkCalls();
        w.Click("查询", dialog);
        const FakeCall listed = w.ExpectCall("/api/queryRZTransportOrderUnpayFee");
        EXPECT_NE(listed.json.find(R"("fee_type":"oil_card")"), std::string::npos) << listed.json;
        w.Expect(kPaidOrder, dialog);
        const HWND source = w.Grid(kPaidOrder, dialog);
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(Shows(w, source, kOwingOrder));
        ExpectIdle(w, source);
        w.SavePng(dialog, "transport-order-oil-card-picker");

        // The order is taken over to the right and its oil card written off in cash.
        w.DoubleClick(kPaidOrder, dialog);
        EXPECT_TRUE(w.WaitUntil([&] { return !Shows(w, source, kPaidOrder); }));
        w.MarkCalls();
        w.Click("核销", dialog);
        const Spot payment = w.Expect("支付方式:");
        const HWND form = w.Root(payment.window);
        ASSERT_NE(form, dialog);
        w.ChooseFromDropDownAt(form, "支付方式:", POINT{payment.box.right + 120, payment.Centre().y}, "现金");
        w.Click("确定", form);
        const FakeCall booked = w.ExpectCall("/api/insertRZTransportOrderVerification");
        for (const char* part : {R"("bill_id":"71001")", R"("fee_type":"oil_card")", R"("amount":"300.00")"})
            EXPECT_NE(booked.json.find(part), std::string::npos) << part << "\n" << booked.json;
        ASSERT_TRUE(w.WaitUntilDone());
        // The service holds the oil card written off on the order.
        const auto order = w.Service().RecordStore().Find(kTransportOrderRecords, "71001");
        ASSERT_TRUE(order.has_value());
        EXPECT_EQ(store_amounts::Cents(order->at("v_oil_card")), 30000);

        // The next 查询 offers the other order still owing, and not the one paid.
        w.MarkCalls();
        w.Click("查询", dialog);
        (void)w.ExpectCall("/api/queryRZTransportOrderUnpayFee");
        ASSERT_TRUE(w.WaitUntilDone());
        const HWND again = w.Grid(kOwingOrder, dialog);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(
            w.WaitUntil([&] { return Shows(w, again, kOwingOrder) && !Shows(w, again, kPaidOrder); }));
        w.SavePng(dialog, "transport-order-oil-card-picker-again");
    });
}

} // namespace transport_order_write_off_picker_walk
