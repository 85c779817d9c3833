// 智能调度's 拆单: part of a waiting waybill goes onto the current truck. The split dialog shows
// the waybill with its quantities, refuses a split without a method and one of more pieces than
// the waybill holds, follows the typed pieces with their share of weight and volume, and loads
// that part; the rest of the waybill waits on with what is left of it, and the same waybill is
// not split onto that truck a second time.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/LoadingWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeLoadingYard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loading_split_walk
{

using namespace loading_steps;

// The edit box on the row of the caption's last showing in the window (the split quantities
// stand under the waybill's own, which carry the same captions).
Spot SplitBox(Walkthrough& w, HWND dialog, const std::string& caption)
{
    Spot label;
    for (const Spot& spot : w.Texts())
        if (spot.text == caption && w.Root(spot.window) == dialog)
            label = spot;
    if (!label) {
        ADD_FAILURE() << "no caption " << platform::GbkToUtf8String(caption);
        return {};
    }
    for (const Spot& box : w.EditBoxes(dialog))
        if (box.box.left >= label.box.right - 4 && box.box.top <= label.Centre().y &&
            box.box.bottom >= label.Centre().y)
            return box;
    ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
    return {};
}

// The notice that holds the words, answered with Enter.
void DismissWarning(Walkthrough& w, const std::string& words)
{
    const Spot notice = ExpectTextHolding(w, words);
    ASSERT_TRUE(notice) << "no notice " << platform::GbkToUtf8String(words);
    w.Key(VK_RETURN);
    w.ExpectGone(notice.text);
}

// The split dialog over the chosen waybill, answered with a method and a number of pieces.
HWND SplitPieces(Walkthrough& w, const std::string& pieces)
{
    w.Click("拆单");
    HWND split = w.Root(w.Expect("拆单信息").window);
    if (split == nullptr)
        return nullptr;
    w.ChooseFromDropDown(split, "拆单方式:", "按件数");
    w.TypeIntoBox(SplitBox(w, split, "件数:"), pieces);
    return split;
}

// Shows: 智能调度 → 拆单 by pieces puts part of a waybill on the truck while the rest waits
TEST(LoadingSplitWalk, PartOfAWaybillGoesOnTheTruckAndTheRestWaits)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        const Workbench bench = OpenWorkbench(w);
        ASSERT_NE(bench.page, nullptr);
        // A waybill chosen, but no truck current: nothing to split onto.
        ChooseRowOf(w, bench.waiting, "HZ2612180104");
        EXPECT_FALSE(ButtonEnabledById(w, bench.page, 1996));
        // The truck loaded today becomes current; its goods show.
        w.Click("浙A6L820");
        HWND goods = w.Grid("HZ2612180112");
        ASSERT_NE(goods, nullptr);
        ExpectEnabled(w, bench.page, 1996);

        ChooseRowOf(w, bench.waiting, "HZ2612180104");
        w.Click("拆单");
        HWND split = w.Root(w.Expect("拆单信息").window);
        ASSERT_NE(split, nullptr);
        w.Expect("HZ2612180104", split);
        w.Expect("办公椅", split);
        for (const char* total : {"/30", "/430", "/2.6"})
            w.Expect(total, split);
        // The method shows as words; without one there is nothing to split by.
        w.Expect("不拆单", split);
        EXPECT_FALSE(w.Find("not", split)) << "the method shows its code";
        EXPECT_FALSE(w.Enabled(w.Expect("确定", split)));
        w.SavePng(split, "loading-split-opened");

        // More pieces than the waybill holds.
        w.MarkCalls();
        w.ChooseFromDropDown(split, "拆单方式:", "按件数");
        w.TypeIntoBox(SplitBox(w, split, "件数:"), "40");
        w.Click("确定", split);
        DismissWarning(w, "您输入的【件数】超出了库存量,请重新输入!");
        // Four of the thirty pieces, their share of 430 kg and 2.6 m3 following.
        w.TypeIntoBox(SplitBox(w, split, "件数:"), "4");
        w.Expect("57.3333", split);
        w.Expect("0.3467", split);
        w.SavePng(split, "loading-split-four-pieces");
        // The truck's goods show every unloading point: the part has no point to go to, and the
        // user is told so.
        w.Click("确定", split);
        DismissWarning(w, "您还没有添加/选择【卸货网点】");
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZTransportOrderRelateGoods").empty())
            << "a refused split sent nothing";
        EXPECT_FALSE(w.Find("HZ2612180104", goods)) << "the refused part shows on the truck";

        // An unloading point chosen through the station picker, the split goes onto it.
        AddUnloadingStation(w, "宁波北仑网点");
        ChooseRowOf(w, bench.waiting, "HZ2612180104");
        split = SplitPieces(w, "4");
        ASSERT_NE(split, nullptr);
        w.Click("确定", split);
        const FakeCall loaded = w.ExpectCall("/api/insertRZTransportOrderRelateGoods");
        for (const std::string& field :
             {std::string(R"("shipping_order_id":"65004")"), std::string(R"("transport_order_id":"72001")"),
              std::string(R"("r_piece":"4")"), std::string(R"("split_type":"piece")"),
              "\"dest_station_name\":\"" + platform::GbkToUtf8String("宁波北仑网点") + "\""})
            EXPECT_NE(loaded.json.find(field), std::string::npos) << field << loaded.json;
        w.ExpectGone("拆单信息");
        // The point's tab shows the part.
        w.Expect("HZ2612180104", goods);
        EXPECT_EQ(w.Service().Loading().GoodsOf("72001"), (std::vector<std::string>{"65012", "65004"}));
        // The rest waits on: with the loading pane hidden the waiting list shows the 26 pieces
        // left of the waybill.
        w.SavePng(w.Root(bench.waiting), "loading-split-part-loaded");
        ClickButton(w, bench.page, 1993);
        w.ExpectInRow(bench.waiting, RowOf(w, bench.waiting, "HZ2612180104"), "26");
        w.ExpectInRow(bench.waiting, RowOf(w, bench.waiting, "HZ2612180104"), "372.67");
        w.SavePng(w.Root(bench.waiting), "loading-split-rest-waits");
        ClickButton(w, bench.page, 1992);

        // The same waybill is on this truck now.
        ChooseRowOf(w, bench.waiting, "HZ2612180104");
        w.Click("拆单");
        DismissWarning(w, "该运单已经装载到该辆车上！");
        EXPECT_EQ(w.Window("拆单信息"), nullptr);
        EXPECT_EQ(w.Service().Loading().LoadCount("65004"), 1);
    });
}

} // namespace loading_split_walk
