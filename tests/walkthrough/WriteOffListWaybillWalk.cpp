// 运单核销: the waybills with their payment kinds and fees, coloured by what is closed; the row
// menu writes a fee off and books it once, and the batch menu opens the waybill batch write-off.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWriteOffLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace write_off_list_waybill_walk
{

HWND OpenWaybillWriteOffs(Walkthrough& w)
{
    w.LogIn("finance");
    OpenFarTile(w, "运单核销");
    HWND grid = w.Grid("HZ2612100021");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 6);
    return grid;
}

bool ShowsItem(const std::vector<platform::test::MenuItemSpot>& items, const std::string& text, bool enabled)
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

// Pixels of the colour along the row that shows the text.
int ColouredAlong(Walkthrough& w, HWND grid, const std::string& text, COLORREF colour)
{
    const HWND page = w.Root(grid);
    const platform::test::Snapshot shot = w.Render(page);
    const RECT frame = WindowRectOf(w, page);
    const RECT list = WindowRectOf(w, grid);
    const Spot shown = w.Expect(text, page);
    int coloured = 0;
    for (int y = shown.box.top; y < shown.box.bottom; ++y)
        for (int x = list.left; x < list.right; x += 2)
            coloured += shot.Pixel(x - frame.left, y - frame.top) == colour ? 1 : 0;
    return coloured;
}

// The colour at the top-left corner of the text that shows in the grid's window.
COLORREF Behind(Walkthrough& w, HWND grid, const std::string& text)
{
    const HWND page = w.Root(grid);
    // The cell first (on a narrow screen the grid scrolls sideways to it and stays), then the
    // picture of the page as it then shows.
    const Spot shown = w.ExpectCell(grid, text);
    const platform::test::Snapshot shot = w.Render(page);
    const RECT frame = WindowRectOf(w, page);
    return shot.Pixel(shown.box.left + 2 - frame.left, shown.box.top + 2 - frame.top);
}

// Shows: 运单核销 colours its waybills' fees by what is closed
TEST(WriteOffListWaybillWalk, WaybillsShowTheirFeesColouredByWhatIsClosed)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybillWriteOffs(w);
        ASSERT_NE(grid, nullptr);
        for (const char* shown : {"受理时间从", "发货单位:", "结算方式:", "杭州恒达纺织有限公司", "480"})
            w.Expect(shown, w.Root(grid));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "write-off-waybill-list");
        // The closed waybill lies on grey; an open one does not.
        EXPECT_GT(ColouredAlong(w, grid, "HZ2612140025", RGB(204, 204, 204)), 200);
        EXPECT_LT(ColouredAlong(w, grid, "HZ2612100021", RGB(204, 204, 204)), 100);
        EXPECT_EQ(Behind(w, grid, "嘉兴秀洲电子"), RGB(204, 204, 204));
        EXPECT_NE(Behind(w, grid, "义乌小商品贸易中心"), RGB(204, 204, 204));
        // The fee columns keep colours of their own beside the plain cells.
        EXPECT_NE(Behind(w, grid, "265"), Behind(w, grid, "杭州恒达纺织有限公司"));
        EXPECT_NE(Behind(w, grid, "1250"), Behind(w, grid, "绍兴轻纺城布业"));
    });
}

// Shows: 运单核销 books a right-clicked waybill's 到付核销 once
TEST(WriteOffListWaybillWalk, ACollectFreightIsWrittenOffFromTheRowMenuAndBookedOnce)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybillWriteOffs(w);
        ASSERT_NE(grid, nullptr);
        const POINT at = w.Rows(grid)[RowOf(w, grid, "HZ2612110022")].cells.back().Centre();
        w.ClickAt(at);
        w.ClickAt(at, platform::test::MouseButton::Right);
        const auto items = w.MenuItems();
        EXPECT_TRUE(ShowsItem(items, "到付核销", true));
        EXPECT_TRUE(ShowsItem(items, "代收货款核销", true));
        EXPECT_TRUE(ShowsItem(items, "现付核销", false));
        w.ChooseMenuItem("√  到付核销");
        HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("HZ2612110022", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.SavePng(dialog, "write-off-waybill-collect");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/insertRZSOrderVerification");
        EXPECT_NE(booked.json.find(R"("bill_id":"61302")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("fee_type":"collect")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("amount":"480")"), std::string::npos) << booked.json;
        w.ExpectGone("核销金额:");
        const auto bookings = w.Service().WriteOffBookings();
        ASSERT_EQ(bookings.count("61302|collect"), 1u);
        EXPECT_EQ(bookings.at("61302|collect"), 1);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "61302", "v_collect"), "480");
        // The row shows the collect freight written off: the bar at the grid's foot brings the
        // column into view.
        const int written = w.Rows(grid)[RowOf(w, grid, "HZ2612110022")].top;
        const RECT area = WindowRectOf(w, grid);
        const int y = area.bottom - 8;
        int x = area.left + 16 + 12;
        const auto inView = [&] {
            const Spot head = w.Find("到付已核", grid);
            return head && head.box.right <= area.right - 16;
        };
        for (int step = 0; step < 30 && !inView(); ++step, x += 40)
            w.Drag(POINT{x, y}, POINT{x + 40, y});
        // The row is drawn again once the booked document is read back.
        Spot done;
        (void)w.WaitFor([&] {
            done = CellUnder(w, grid, RowDrawnAt(w, grid, written), "到付已核");
            return done && done.text == "480";
        });
        w.SavePng(w.Root(grid), "write-off-waybill-collect-booked");
        EXPECT_TRUE(done) << "no 到付已核 cell";
        if (done) {
            EXPECT_EQ(done.text, "480");
        }
    });
}

// Shows: 运单核销's batch menu opens the waybill batch write-off
TEST(WriteOffListWaybillWalk, TheBatchMenuOpensTheWaybillBatchWriteOff)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybillWriteOffs(w);
        ASSERT_NE(grid, nullptr);
        w.Click("批量核销");
        const auto items = w.MenuItems();
        for (const char* shown : {"现付核销", "到付核销", "月结核销", "代收货款核销", "税额核销"})
            EXPECT_TRUE(ShowsItem(items, shown, true)) << platform::GbkToUtf8String(shown);
        w.ChooseMenuItem("√  月结核销");
        HWND dialog = w.Root(w.Expect("月结").window);
        EXPECT_NE(dialog, w.Root(grid));
        w.SavePng(dialog, "write-off-waybill-batch");
    });
}

} // namespace write_off_list_waybill_walk
