// 中转核销: the transfer orders with their fees; the carrier's number typed into the grid in fee
// entry is saved once for the order edited; a fee is written off from the row menu.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWriteOffLists.h"

#include <gtest/gtest.h>

#include <string>

namespace write_off_list_transfer_walk
{

HWND OpenTransferWriteOffs(Walkthrough& w)
{
    w.LogIn("finance");
    OpenFarTile(w, "中转核销");
    HWND grid = w.Grid("ZZ2612170001");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 6);
    return grid;
}

// Shows: 中转核销 saves a carrier number typed in 费用录入 once for its order
TEST(WriteOffListTransferWalk, ACarrierNumberTypedInFeeEntryIsSavedOnceForItsOrder)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransferWriteOffs(w);
        ASSERT_NE(grid, nullptr);
        for (const char* shown : {"中转时间从:", "顺达物流", "CN880100", "费用录入", "打印"})
            w.Expect(shown, w.Root(grid));
        EXPECT_FALSE(w.Enabled(w.Expect("费用保存")));
        w.Click("费用录入");
        EXPECT_TRUE(w.Enabled(w.Expect("费用保存")));
        EXPECT_FALSE(w.Enabled(w.Expect("费用录入")));

        const Spot old = w.Expect("CN880100", grid);
        w.ClickAt(old.Centre());
        w.LetDoubleClickTimePass();
        w.ClickAt(old.Centre());
        w.Type("CN880900");
        w.Key(VK_RETURN);
        w.SavePng(w.Root(grid), "write-off-transfer-fee-entry");
        w.MarkCalls();
        w.Click("费用保存");
        const FakeCall saved = w.ExpectCall("/api/updateRZTransferOrder");
        EXPECT_NE(saved.json.find(R"("id":"75001")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find("CN880900"), std::string::npos) << saved.json;
        EXPECT_EQ(saved.json.find(R"("id":"75002")"), std::string::npos) << saved.json;
        ExpectIdle(w, grid);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "75001", "carrier_number"), "CN880900");
        // The grid is read-only again and the save cannot go twice.
        EXPECT_FALSE(w.Enabled(w.Expect("费用保存")));
        EXPECT_TRUE(w.Enabled(w.Expect("费用录入")));
        EXPECT_EQ(w.Service().CallsTo("/api/updateRZTransferOrder").size(), 1u);
    });
}

// Shows: 中转核销 books a 现付核销 from the row menu
TEST(WriteOffListTransferWalk, APrepaidTransferFeeIsWrittenOffFromTheRowMenu)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransferWriteOffs(w);
        ASSERT_NE(grid, nullptr);
        const POINT at = w.Rows(grid)[RowOf(w, grid, "ZZ2612170002")].cells.back().Centre();
        w.ClickAt(at);
        w.ClickAt(at, platform::test::MouseButton::Right);
        w.ChooseMenuItem("√  现付核销");
        HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("ZZ2612170002", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.SavePng(dialog, "write-off-transfer-prepay");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/insertRZTransferOrderVerification");
        EXPECT_NE(booked.json.find(R"("bill_id":"75002")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("amount":"375")"), std::string::npos) << booked.json;
        w.ExpectGone("核销金额:");
        EXPECT_EQ(w.Service().WriteOffBookings().at("75002|prepay"), 1);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "75002", "v_prepay"), "375");
    });
}

} // namespace write_off_list_transfer_walk
