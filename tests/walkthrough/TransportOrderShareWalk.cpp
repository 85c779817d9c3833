// 运单管理 → 零担: a new LTL transport order with two waybills at one stop; 按票 is picked from
// 费用分摊 by clicks and shows in its box; the freight typed as 现付 is shared over the two
// waybills by each basis picked, shown in their 大车成本 cells, and goes out with the save.

#include "tests/walkthrough/TransportOrderWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

// The drop-down right of a caption: the visible child of the page drawing it that holds a point past it.
RECT ShareWalkBoxRightOf(Walkthrough& w, const Spot& caption)
{
    const POINT inside{caption.box.right + 20, caption.Centre().y};
    RECT box{};
    (void)w.WaitUntil([&] {
        for (HWND child = GetWindow(caption.window, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r{};
            if (IsWindowVisible(child) && GetWindowRect(child, &r) && inside.x >= r.left &&
                inside.x < r.right && inside.y >= r.top && inside.y < r.bottom)
                box = r;
        }
        return box.right > box.left;
    });
    return box;
}

// The entry as a window shows it that was not on screen before: the list the click opened.
Spot ShareWalkOffered(Walkthrough& w, const std::set<HWND>& before, const std::string& entry)
{
    Spot offered;
    (void)w.WaitFor([&] {
        for (const Spot& spot : w.Texts())
            if (spot.text == entry && spot.window != nullptr && before.count(w.Root(spot.window)) == 0)
                offered = spot;
        return static_cast<bool>(offered);
    });
    return offered;
}

// The top-level windows that show texts now.
std::set<HWND> ShareWalkShownWindows(Walkthrough& w)
{
    std::set<HWND> shown;
    for (const Spot& spot : w.Texts())
        if (spot.window != nullptr)
            shown.insert(w.Root(spot.window));
    return shown;
}

// Opens 费用分摊's list by a click on its box and clicks the entry in it; false when no list
// offering the entry opened.
bool ShareWalkPick(Walkthrough& w, HWND editor, const std::string& entry, const char* png = nullptr)
{
    const Spot caption = w.Expect("费用分摊:", editor);
    const RECT box = ShareWalkBoxRightOf(w, caption);
    if (box.right <= box.left)
        return false;
    const std::set<HWND> before = ShareWalkShownWindows(w);
    w.ClickAt(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    const Spot offered = ShareWalkOffered(w, before, entry);
    if (!offered)
        return false;
    if (png != nullptr)
        w.SavePng(editor, png);
    w.ClickAt(offered.Centre());
    return true;
}

// Drags the grid's horizontal thumb to the right end: 大车成本 is the grid's last column.
void ShareWalkScrollRight(Walkthrough& w, HWND grid)
{
    RECT r{};
    (void)w.WaitUntil([&] { return GetWindowRect(grid, &r) != FALSE; });
    w.Drag(POINT{r.left + 60, r.bottom - 8}, POINT{r.right - 20, r.bottom - 8});
}

// The freight of 101 over the two waybills (3 and 5 pieces, 0.30 and 0.55 m3, fees 180 and 225):
// whole units on the first, the rest on the last.
struct ShareWalkCase {
    const char* entry;
    const char* first;
    const char* last;
};
constexpr ShareWalkCase kShareWalkCases[] = {
    {"运费", "44", "57"},
    {"件数", "37", "64"},
    {"体积", "35", "66"},
    {"按票", "50", "51"},
};

// Shows: 新建运输单: 现付 is shared into 大车成本 by the 费用分摊 basis picked, and saved with it
TEST(TransportOrderShareWalk, AShareTypeIsPickedFromItsListByClicksAndTheSaveCarriesIt)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenNewTransportOrder(w);
        ASSERT_NE(editor, nullptr);

        HWND stations = OpenStationsPicker(w, editor);
        ASSERT_NE(stations, nullptr);
        w.TypeIntoAndCloseNames("卸货点:", "上海分公司", stations);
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

        ASSERT_TRUE(ShareWalkPick(w, editor, "按票", "transport_order_share_list"))
            << "费用分摊 opened no list";
        w.Expect("按票", editor);

        // 大车运费 adds up the ways of payment; each basis picked shares it at once.
        w.TypeIntoAndCloseNames("现付:", "101", editor);
        walk_picture::ExpectBesideCaption(w, editor, "大车运费:", "101");
        ShareWalkScrollRight(w, goods);
        w.Expect("大车成本", goods);
        w.ExpectInRow(goods, 0, "50");
        w.ExpectInRow(goods, 1, "51");
        for (const ShareWalkCase& c : kShareWalkCases) {
            SCOPED_TRACE(platform::GbkToUtf8String(c.entry));
            ASSERT_TRUE(ShareWalkPick(w, editor, c.entry));
            w.ExpectInRow(goods, 0, c.first);
            w.ExpectInRow(goods, 1, c.last);
        }
        w.SavePng(editor, "transport_order_shared");

        w.TypeIntoAndCloseNames("目的网点:", "上海分公司", editor);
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
        EXPECT_EQ(ParseFixedPoint(item->GetChildValue("freight").c_str(), 2), 10100);
        EXPECT_EQ(ParseFixedPoint(item->GetChildValue("prepay").c_str(), 2), 10100);
        // The shares as shown, adding up to the freight.
        EXPECT_EQ(ParseFixedPoint(loaded->children[0]->GetChildValue("r_cost").c_str(), 2), 5000);
        EXPECT_EQ(ParseFixedPoint(loaded->children[1]->GetChildValue("r_cost").c_str(), 2), 5100);
    });
}

} // namespace
