// 大车核销: the truck transport orders with their fees; a fee is written off from the 核销 menu
// and booked once, checked orders are audited and closed with a remark, and the batch menu
// opens the batch write-off of a fee.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWriteOffLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace write_off_list_transport_walk
{

HWND OpenTransportWriteOffs(Walkthrough& w)
{
    w.LogIn("finance");
    OpenFarTile(w, "大车核销");
    HWND grid = w.Grid("YS2612100001");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 7);
    return grid;
}

void ChooseOrder(Walkthrough& w, HWND grid, const std::string& number)
{
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
}

bool MenuShows(const std::vector<platform::test::MenuItemSpot>& items, const std::string& text, bool enabled)
{
    // The page draws its items marked: √ before those that act, × before the greyed ones.
    const std::string drawn = (enabled ? "√  " : "×  ") + text;
    for (const auto& item : items) {
        if (item.text == drawn)
            return item.enabled == enabled;
    }
    std::string shown;
    for (const auto& item : items)
        shown += "[" + platform::GbkToUtf8String(item.text) + (item.enabled ? "" : " (grey)") + "]";
    ADD_FAILURE() << platform::GbkToUtf8String(text) << " is not in the menu: " << shown;
    return false;
}

// Shows: 大车核销's 核销 → 现付核销 books a truck order once
TEST(WriteOffListTransportWalk, APrepaidFeeIsWrittenOffFromTheMenuAndBookedOnce)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransportWriteOffs(w);
        ASSERT_NE(grid, nullptr);
        for (const char* shown : {"YS2612110002", "王建国", "浙A3K721", "800"})
            w.Expect(shown, w.Root(grid));
        w.SavePng(w.Root(grid), "write-off-transport-list");

        ChooseOrder(w, grid, "YS2612100001");
        w.Click("核销");
        const auto items = w.MenuItems();
        EXPECT_TRUE(MenuShows(items, "现付核销", true));
        EXPECT_TRUE(MenuShows(items, "现付结清", true));
        // No collect freight on this order: its write-off is greyed.
        EXPECT_TRUE(MenuShows(items, "到付核销", false));
        EXPECT_TRUE(MenuShows(items, "整单结清", true));
        EXPECT_TRUE(MenuShows(items, "取消整单结清", false));
        w.ChooseMenuItem("√  现付核销");

        HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("YS2612100001", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.SavePng(dialog, "write-off-transport-prepay");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/insertRZTransportOrderVerification");
        EXPECT_NE(booked.json.find(R"("bill_id":"71101")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("fee_type":"prepay")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("amount":"800")"), std::string::npos) << booked.json;
        // Booked, the dialog closes: the same write-off cannot go twice.
        w.ExpectGone("核销金额:");
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZTransportOrderVerification").size(), 1u);
        const auto bookings = w.Service().WriteOffBookings();
        ASSERT_EQ(bookings.count("71101|prepay"), 1u);
        EXPECT_EQ(bookings.at("71101|prepay"), 1);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "71101", "v_prepay"), "800");
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "write-off-transport-booked");
    });
}

// Shows: 大车核销 verifies ticked orders and settles them with a remark
TEST(WriteOffListTransportWalk, CheckedOrdersAreAuditedThenClosedWithARemark)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransportWriteOffs(w);
        ASSERT_NE(grid, nullptr);
        w.TickRow(grid, RowOf(w, grid, "YS2612100001"));
        w.TickRow(grid, RowOf(w, grid, "YS2612130004"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/verifyRZTransportOrder");
        for (const char* id : {R"("id":"71101")", R"("id":"71104")"})
            EXPECT_NE(verified.json.find(id), std::string::npos) << verified.json;
        ExpectIdle(w, grid);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "71104", "is_verified"), "1");

        w.MarkCalls();
        w.Click("结清");
        // The prompt by its question: the list's header has a 结清备注 column too.
        HWND prompt = w.Root(w.Expect("您确认要【结清】选中的2单吗？").window);
        w.Expect("您确认要【结清】选中的2单吗？", prompt);
        w.TypeIntoBox(w.EditBoxes(prompt).front(), "司机运费已付清");
        w.SavePng(prompt, "write-off-transport-close");
        w.Click("确定", prompt);
        const FakeCall closed = w.ExpectCall("/api/closeRZTransportOrder");
        EXPECT_NE(closed.json.find(R"("id":"71104")"), std::string::npos) << closed.json;
        EXPECT_NE(closed.json.find(platform::GbkToUtf8String("司机运费已付清")), std::string::npos)
            << closed.json;
        ExpectIdle(w, grid);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "71104", "is_closed"), "1");
    });
}

// Shows: 大车核销's batch menu opens the batch write-off of the chosen fee
TEST(WriteOffListTransportWalk, TheBatchMenuOpensTheBatchWriteOffOfTheChosenFee)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransportWriteOffs(w);
        ASSERT_NE(grid, nullptr);
        w.Click("批量核销");
        const auto items = w.MenuItems();
        for (const char* shown : {"现付核销", "压车费核销", "补贴核销", "其他费核销"})
            EXPECT_TRUE(MenuShows(items, shown, true)) << platform::GbkToUtf8String(shown);
        w.MarkCalls();
        w.ChooseMenuItem("√  油卡核销");
        HWND dialog = w.Root(w.Expect("油卡").window);
        EXPECT_NE(dialog, w.Root(grid));
        w.SavePng(dialog, "write-off-transport-batch");
    });
}

} // namespace write_off_list_transport_walk
