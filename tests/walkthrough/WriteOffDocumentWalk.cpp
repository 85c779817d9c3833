// 大车核销's row menu on one truck order: 整单结清 closes the whole order with the remark typed
// into its form and 取消结清 reopens it, each booked once and each turning the menu round; a fee
// written off in part leaves the rest, which the next write-off of that fee proposes.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWriteOffLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace write_off_document_walk
{

HWND OpenTruckWriteOffs(Walkthrough& w)
{
    w.LogIn("finance");
    OpenFarTile(w, "大车核销");
    HWND grid = w.Grid("YS2612100001");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr) {
        w.ExpectRows(grid, 7);
        ExpectIdle(w, grid);
    }
    return grid;
}

// The page marks each item of its menu: √ before those that act, × before the greyed ones.
bool Offers(const std::vector<platform::test::MenuItemSpot>& items, const std::string& text, bool enabled)
{
    const std::string drawn = (enabled ? "√  " : "×  ") + text;
    for (const auto& item : items)
        if (item.text == drawn)
            return item.enabled == enabled;
    std::string shown;
    for (const auto& item : items)
        shown += "[" + Utf8(item.text) + (item.enabled ? "" : " (grey)") + "]";
    ADD_FAILURE() << Utf8(text) << (enabled ? " acting" : " greyed") << " is not in the menu: " << shown;
    return false;
}

// The row menu of the order: a click on its last cell makes it current, a right click opens it.
std::vector<platform::test::MenuItemSpot> RowMenu(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    const Spot cell = w.Rows(grid)[RowOf(w, grid, number)].cells.back();
    w.ClickAt(cell.Centre());
    w.ClickAt(cell.Centre(), platform::test::MouseButton::Right);
    return w.MenuItems();
}

// The amount the form proposes, looked at until it reads as expected (bounded): the form fills
// it once the document is read.
std::string ProposedAmount(Walkthrough& w, HWND form, const std::string& expected)
{
    std::string shown;
    (void)w.WaitFor([&] {
        shown = BoxRightOf(w, form, w.Expect("核销金额:", form)).text;
        return shown == expected;
    });
    return shown;
}

// Shows: 大车核销's 整单结清 closes a truck order with its remark and date; 取消整单结清 reopens it
TEST(WriteOffDocumentWalk, AnOrderIsClosedWholeWithItsRemarkThenReopened)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTruckWriteOffs(w);
        ASSERT_NE(grid, nullptr);
        std::vector<platform::test::MenuItemSpot> items = RowMenu(w, grid, "YS2612100001");
        EXPECT_TRUE(Offers(items, "整单结清", true));
        EXPECT_TRUE(Offers(items, "取消整单结清", false));
        w.ChooseMenuItem("√  整单结清");

        HWND form = w.ExpectWindow("整单结清");
        w.Expect("结清备注:", form);
        w.Expect("YS2612100001", form);
        w.Expect("王建国", form);
        ExpectTextContaining(w, "【整单】结清");
        w.TypeIntoBox(BoxRightOf(w, form, w.Expect("结清备注:", form)), "司机运费月底一并结清");
        w.SavePng(form, "write-off-close-whole");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall closed = w.ExpectCall("/api/closeRZTransportOrder");
        for (const char* field : {R"("bill_id":"71101")", R"("fee_type":"closed")", R"("closed_date":"20)"})
            EXPECT_NE(closed.json.find(field), std::string::npos) << field << " not in " << closed.json;
        EXPECT_TRUE(SendsText(closed, "司机运费月底一并结清")) << closed.json;
        w.ExpectGone("结清备注:");
        EXPECT_EQ(w.Service().CallsTo("/api/closeRZTransportOrder").size(), 1u);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "71101", "is_closed"), "1");
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "71101", "closed_remark"),
                  Utf8("司机运费月底一并结清"));

        // Closed, the order offers its reopening and no second closing.
        items = RowMenu(w, grid, "YS2612100001");
        EXPECT_TRUE(Offers(items, "整单结清", false));
        EXPECT_TRUE(Offers(items, "取消整单结清", true));
        w.ChooseMenuItem("√  取消整单结清");
        form = w.ExpectWindow("取消结清");
        ExpectTextContaining(w, "【取消】结清");
        w.Expect("YS2612100001", form);
        EXPECT_FALSE(w.Find("结清备注:", form)) << "reopening asks for no remark";
        w.SavePng(form, "write-off-reopen-whole");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall reopened = w.ExpectCall("/api/uncloseRZTransportOrder");
        for (const char* field : {R"("bill_id":"71101")", R"("fee_type":"unclosed")"})
            EXPECT_NE(reopened.json.find(field), std::string::npos) << field << " not in " << reopened.json;
        w.ExpectGone("【取消】结清");
        EXPECT_EQ(w.Service().CallsTo("/api/uncloseRZTransportOrder").size(), 1u);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "71101", "is_closed"), "0");

        items = RowMenu(w, grid, "YS2612100001");
        EXPECT_TRUE(Offers(items, "整单结清", true));
        EXPECT_TRUE(Offers(items, "取消整单结清", false));
        w.Key(VK_ESCAPE);
        const auto bookings = w.Service().WriteOffBookings();
        EXPECT_EQ(bookings.count("71101|closed"), 1u);
        EXPECT_EQ(bookings.count("71101|unclosed"), 1u);
    });
}

// Shows: a fee written off in part shows what is written off and proposes the rest next time
TEST(WriteOffDocumentWalk, AFeeWrittenOffInPartLeavesItsRestForTheNextWriteOff)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTruckWriteOffs(w);
        ASSERT_NE(grid, nullptr);
        const struct {
            const char* typed;    // empty: the proposed amount stands
            const char* proposed; // what the form proposes for 回付 (400 owed)
            const char* done;     // what it shows as written off already (nothing for none)
            const char* booked;
        } steps[] = {{"150", "400", "", "150"}, {"", "250", "150", "250"}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.proposed);
            const std::vector<platform::test::MenuItemSpot> items = RowMenu(w, grid, "YS2612100001");
            EXPECT_TRUE(Offers(items, "回付核销", true));
            w.ChooseMenuItem("√  回付核销");
            HWND form = w.Root(w.Expect("核销金额:").window);
            w.Expect("YS2612100001", form);
            const Spot amount = BoxRightOf(w, form, w.Expect("核销金额:", form));
            ASSERT_TRUE(amount);
            EXPECT_EQ(ProposedAmount(w, form, step.proposed), step.proposed);
            if (step.done[0] != 0)
                EXPECT_TRUE(ShowsRightOf(w, form, "回付已核:", step.done));
            else
                EXPECT_FALSE(ShowsRightOf(w, form, "回付已核:", "150"));
            if (step.typed[0] != 0)
                w.TypeIntoBox(amount, step.typed);
            const Spot payment = w.Expect("支付方式:", form);
            w.ChooseFromDropDownAt(form, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                                   "现金");
            w.SavePng(form, std::string("write-off-part-") + step.booked);
            w.MarkCalls();
            w.Click("保存", form);
            const FakeCall booked = w.ExpectCall("/api/insertRZTransportOrderVerification");
            EXPECT_NE(booked.json.find(R"("fee_type":"receipt_pay")"), std::string::npos) << booked.json;
            EXPECT_NE(booked.json.find(std::string(R"("amount":")") + step.booked + "\""), std::string::npos)
                << booked.json;
            w.ExpectGone("核销金额:");
            ExpectIdle(w, grid);
        }
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZTransportOrderVerification").size(), 2u);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "71101", "v_receipt_pay"), "400");
    });
}

} // namespace write_off_document_walk
