// 运单管理 → 零担: a new LTL transport order with two waybills at one stop; 按票 is picked from
// 费用分摊 by clicks, shows in its box and goes out with the save.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"
#include "platform/Wnd.h"
#include "src/FixedPoint.h"
#include "src/Json.h"
#include "src/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{

// Polls from the walk's own thread: the screen's texts cannot be read inside WaitUntil.
template <class F>
bool ShareWalkPoll(F condition)
{
    for (int tries = 0; tries < 200; ++tries) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The drop-down right of a caption: the visible child of the page drawing it that holds a point past it.
RECT ShareWalkBoxRightOf(Walkthrough& w, const Spot& caption)
{
    const POINT inside{caption.box.right + 20, caption.Centre().y};
    RECT box{};
    (void)w.WaitUntil([&] {
        for (HWND child = GetWindow(caption.window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r{};
            if (IsWindowVisible(child) && GetWindowRect(child, &r) && inside.x >= r.left && inside.x < r.right &&
                inside.y >= r.top && inside.y < r.bottom)
                box = r;
        }
        return box.right > box.left;
    });
    return box;
}

// Whether some window other than the editor shows the entry: the opened list.
Spot ShareWalkOffered(Walkthrough& w, HWND editor, const std::string& entry)
{
    Spot offered;
    (void)ShareWalkPoll([&] {
        for (const Spot& spot : w.Texts())
            if (spot.text == entry && spot.window != nullptr && w.Root(spot.window) != editor)
                offered = spot;
        return static_cast<bool>(offered);
    });
    return offered;
}

TEST(TransportOrderShareWalk, AShareTypeIsPickedFromItsListByClicksAndTheSaveCarriesIt)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.OpenTile("运单管理");
        w.Click("零担");
        HWND editor = w.ExpectWindow("新建运输单");
        ASSERT_NE(editor, nullptr);

        w.Click("添加卸货点", editor);
        HWND stations = w.ExpectWindow("选择卸货点");
        ASSERT_NE(stations, nullptr);
        w.TypeInto("卸货点:", "上海分公司");
        w.Click("卸货点:", stations);
        w.Click("确定", stations);
        w.ExpectGone("选择卸货点");

        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.DoubleClick("HZ2612150021", picker);
        w.DoubleClick("HZ2612160022", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        HWND goods = w.Grid("HZ2612150021");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 2);

        const Spot caption = w.Expect("费用分摊:", editor);
        const RECT box = ShareWalkBoxRightOf(w, caption);
        ASSERT_GT(box.right, box.left);
        w.ClickAt(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
        const Spot offered = ShareWalkOffered(w, editor, "按票");
        ASSERT_TRUE(offered) << "费用分摊 opened no list";
        w.SavePng(editor, "transport_order_share_list");
        w.ClickAt(offered.Centre());
        w.Expect("按票", editor);

        w.TypeInto("目的网点:", "上海分公司");
        w.Click("目的网点:", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransportOrder");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_NE(items, nullptr);
        const CAPPParamItem* item = items->FindChild("item");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetChildValue("shared_type"), "bill");
        const CAPPParamItem* loaded = item->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->children.size(), 2u);
    });
}

} // namespace
