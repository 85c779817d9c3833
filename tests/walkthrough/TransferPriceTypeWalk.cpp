// 外包 in 运单管理, then the transfer order's 计价方式: a click on the pick-only box opens its ways
// of pricing, a click takes one, the price opens for input and the freight follows it; 保存
// sends the way chosen.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The entry of an open drop-down (a window of its own over the editor) that reads the text.
Spot PriceTypeEntry(Walkthrough& w, HWND top, const std::string& text)
{
    Spot found;
    (void)w.WaitFor([&] {
        for (const Spot& spot : w.Texts())
            if (spot.window != nullptr && w.Root(spot.window) != top && spot.text == text) {
                found = spot;
                return true;
            }
        return false;
    });
    return found;
}

// 外包 on the first waybill of 运单管理: the new outsourcing editor, its waybill in.
HWND OpenOutsourcing(Walkthrough& w)
{
    HWND grid = OpenWaybills(w);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612170001")].cells.front().Centre());
    w.Click("外包");
    HWND editor = w.ExpectForm("新建外包单");
    // The waybill's 37.5 kg are the transfer's weight.
    w.Expect("37.5", editor);
    return editor;
}

// Waits until the box right of the caption reads the text.
void PriceTypeExpectBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    std::string shown;
    if (w.WaitFor([&] {
            shown = EditBoxBeside(w, top, caption).text;
            return shown == text;
        }))
        return;
    ADD_FAILURE() << platform::GbkToUtf8String(caption) << " reads " << platform::GbkToUtf8String(shown);
}

// Shows: the transfer editor's 计价方式 prices by weight or by piece, the freight following
TEST(TransferPriceTypeWalk, TheWayOfPricingIsPickedFromItsDropDownAndTheFreightFollowsIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenOutsourcing(w);

        // A click on the box opens its list: every way of pricing the service names.
        const Spot label = w.Expect("计价方式", editor);
        w.ClickAt(POINT{label.box.right + 30, label.Centre().y});
        for (const char* way : {"按件数", "按重量", "按体积", "按车型"})
            EXPECT_TRUE(PriceTypeEntry(w, editor, way)) << platform::GbkToUtf8String(way);
        const Spot byWeight = PriceTypeEntry(w, editor, "按重量");
        ASSERT_TRUE(byWeight);
        w.SavePng(editor, "transfer-price-type-open");
        w.ClickAt(byWeight.Centre());
        w.ExpectGone("按体积");
        // The box shows the way taken.
        w.Expect("按重量", editor);

        // The price opens for input; 2 a kilogram over 37.5 kg is a freight of 75.
        const Spot price = EditBoxBeside(w, editor, "单　　价");
        EXPECT_TRUE(w.Enabled(price));
        w.TypeIntoBox(price, "2");
        w.Key(VK_TAB);
        PriceTypeExpectBeside(w, editor, "运　　费", "75");
        w.SavePng(editor, "transfer-price-type-picked");

        // A second pick replaces the first.
        w.ClickAt(POINT{label.box.right + 30, label.Centre().y});
        const Spot byPiece = PriceTypeEntry(w, editor, "按件数");
        ASSERT_TRUE(byPiece);
        w.ClickAt(byPiece.Centre());
        w.Expect("按件数", editor);
        // Three pieces at 2 each.
        PriceTypeExpectBeside(w, editor, "运　　费", "6");

        // 保存 sends the way chosen by its code, once the carrier and its stations are in.
        w.ChooseFromDropDown(editor, "承运单位", "浙江安吉物流有限公司");
        w.ChooseFromDropDown(editor, "发货网点", "安吉物流杭州站");
        w.ChooseFromDropDown(editor, "目的网点", "安吉物流宁波站");
        w.MarkCalls();
        w.ExpectEnabled("保存", editor);
        w.Click("保存", editor);
        const FakeCall save = w.ExpectCall("/api/insertRZTransferOrder");
        EXPECT_NE(save.json.find(R"("price_type":"piece")"), std::string::npos) << save.json;
    });
}

// Shows: the outsourcing editor offers 保存 only once the carrier's station lists are in
TEST(TransferPriceTypeWalk, SaveWaitsForTheCarriersStationLists)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenOutsourcing(w);
        w.ExpectEnabled("保存", editor);
        // The service is slow with the carrier company's branches: a list still out may yet
        // empty a station chosen from the one before it.
        w.Service().HoldAnswers("/api/queryDepartmentInfo");
        w.ChooseFromDropDown(editor, "承运单位", "浙江安吉物流有限公司");
        w.ExpectDisabled("保存", editor);
        w.ExpectDisabled("保存并退出", editor);
        // Neither does F2 save meanwhile.
        w.MarkCalls();
        w.Key(VK_F1 + 1);
        // The two station lists' answers go at once; their order does not matter: each fills its
        // own list, and 保存 waits for both.
        ASSERT_TRUE(w.WaitFor([&w] { return w.Service().HeldAnswerCount() == 2; }));
        w.Service().ReleaseAnswers();
        w.ExpectEnabled("保存", editor);
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZTransferOrder").empty());

        w.ChooseFromDropDown(editor, "发货网点", "安吉物流杭州站");
        w.ChooseFromDropDown(editor, "目的网点", "安吉物流宁波站");
        w.Click("保存", editor);
        const FakeCall save = w.ExpectCall("/api/insertRZTransferOrder");
        for (const char* sent :
             {R"("dispatch_station_name":"安吉物流杭州站")", R"("dest_station_name":"安吉物流宁波站")"})
            EXPECT_TRUE(SendsText(save, sent)) << platform::GbkToUtf8String(sent) << "\n" << save.json;
    });
}

} // namespace
