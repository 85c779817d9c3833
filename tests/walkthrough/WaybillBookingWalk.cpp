// 运单管理's row menu: 收到付款登记 opens 到付运费提交 on the waybill, whose received amounts are
// booked with its id; 设置承运商 opens 承运商信息, where a carrier of the branch is picked and
// saved on the waybill.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace waybill_booking_walk
{

// The row menu of the waybill, then its entry.
void ChooseRowCommand(Walkthrough& w, HWND grid, const std::string& number, const std::string& command)
{
    const GridRow row = w.Rows(grid)[RowOf(w, grid, number)];
    w.ClickAt(row.cells[2].Centre());
    w.ClickAt(row.cells[2].Centre(), platform::test::MouseButton::Right);
    w.ChooseMenuItem(command);
}

// Shows: 运单管理's 收到付款登记 books the collected freight of a waybill
TEST(WaybillBookingWalk, TheReceivedCollectFreightIsBookedOnTheWaybill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.MarkCalls();
        ChooseRowCommand(w, grid, "HZ2612170001", "收到付款登记");
        HWND dialog = w.ExpectWindow("到付运费提交");
        const FakeCall reload = w.ExpectCall("/api/queryRZSOrder");
        EXPECT_NE(reload.json.find(R"("rz_query_type":"fee|receipt")"), std::string::npos) << reload.json;
        w.Expect("HZ2612170001", dialog);
        for (const char* caption : {"托运单号:", "到付运费:", "代收货款:", "实收:"})
            w.Expect(caption, dialog);
        Spot received;
        for (const Spot& s : w.Texts())
            if (s.text == "实收:" && w.Root(s.window) == dialog &&
                (!received || s.box.top < received.box.top))
                received = s;
        ASSERT_TRUE(received);
        w.TypeIntoBox(BoxRightOf(w, dialog, received), "350");
        w.SavePng(dialog, "bookin-collect");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/bookinCollection");
        EXPECT_NE(booked.json.find(R"("id":"61001")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("r_c_collect":350,)"), std::string::npos) << booked.json;
    });
}

// Shows: 运单管理's 设置承运商 saves the picked carrier on the waybill
TEST(WaybillBookingWalk, ACarrierPickedForTheWaybillIsSavedOnIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.MarkCalls();
        ChooseRowCommand(w, grid, "HZ2612170001", "设置承运商");
        HWND dialog = w.ExpectWindow("承运商信息");
        w.Expect("HZ2612170001", dialog);
        // The carriers are asked for once the waybill is there.
        w.ExpectCall("/api/queryRZCarrier");
        const Spot name = w.Expect("合同承运商:", dialog);
        const Spot box = BoxRightOf(w, dialog, name);
        w.ClickAt(POINT{box.box.right + 8, box.Centre().y});
        w.SavePng(dialog, "carrier-list");
        w.Key(VK_DOWN);
        w.Key(VK_RETURN);
        w.SavePng(dialog, "carrier-picked");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall saved = w.ExpectCall("/api/setRZSOrderCarrier");
        EXPECT_NE(saved.json.find(R"("id":"61001")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find("c_carrier_name"), std::string::npos) << saved.json;
    });
}

} // namespace waybill_booking_walk
