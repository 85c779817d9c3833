// A picker whose list is asked for, and the home page whose tiles' figures are, say so while the
// answer is out: "正在查询，请稍候..." over what waits and a busy pointer over it, both gone with
// the answer that fills it; a second query meanwhile still goes.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "platform/windows/WholeClientPaint.h"
#include "platform/windows/WinUser.h"

#include <gtest/gtest.h>

#include <string>

namespace picker_waiting_walk
{

constexpr const char* kWaiting = "正在查询，请稍候...";
const std::string kCustomer = "宁波海润电器有限公司";

// Whether the pointer over the window is the busy one (asked on the program's thread).
bool ShowsBusy(Walkthrough& w, HWND window)
{
    bool busy = false;
    (void)w.WaitUntil([&] {
        busy = platform::WindowPointer(window) == LoadCursor(nullptr, IDC_WAIT);
        return true;
    });
    return busy;
}

// The grid of the window that stands under the sign's middle (screen coordinates), or null.
HWND GridUnder(HWND window, POINT middle)
{
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        if ((GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) == 0 || !PtInRect(&place, middle))
            continue;
        if (dynamic_cast<CMyListCtrl*>(CWnd::FromHandle(child)) != nullptr)
            return child;
        if (HWND inner = GridUnder(child, middle))
            return inner;
    }
    return nullptr;
}

// The sign stands over the picker's list that waits, with the busy pointer over that list.
void ExpectWaitingList(Walkthrough& w, HWND picker)
{
    const Spot sign = w.Expect(kWaiting, picker);
    HWND list = nullptr;
    // Asked on the program's thread.
    (void)w.WaitUntil([&] {
        list = GridUnder(picker, sign.Centre());
        return true;
    });
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(ShowsBusy(w, list));
}

// 入库单's list open, as the storekeeper, and done with its look-ups.
void OpenStockIns(Walkthrough& w)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, "入库单");
    HWND inList = w.Grid("RK202612170001");
    ASSERT_NE(inList, nullptr);
    ExpectIdle(w, inList);
}

// Fault: while 客户选择 asked the service for the customers its list stood empty, with nothing to say so and the usual pointer.
// Shows: 入库单 → 新建: while /api/queryRZCustomer's answer is held 客户选择 shows 正在查询，请稍候... over its list and a busy pointer; the customers come without either
TEST(PickerWaitingWalk, TheCustomerPickerSaysItWaitsUntilItsCustomersCome)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        OpenStockIns(w);
        w.Service().HoldAnswers("/api/queryRZCustomer");
        w.MarkCalls();
        w.Click("新建");
        HWND picker = w.ExpectWindow("客户选择");
        (void)w.ExpectCall("/api/queryRZCustomer");
        ExpectWaitingList(w, picker);
        w.SavePng(picker, "customer-picker-waiting");

        // The customers come: once their rows show, the sign and the busy pointer are gone.
        w.Service().ReleaseAnswers();
        HWND customers = w.Grid(kCustomer, picker);
        ASSERT_NE(customers, nullptr);
        ExpectIdle(w, customers);
        EXPECT_FALSE(w.Find(kWaiting, picker));
        EXPECT_FALSE(ShowsBusy(w, customers));
        w.Click("取消", picker);
    });
}

// Fault: while 客户商品挑选 asked for the customer's goods its list stood empty with nothing to say so; asked again after 添加商品, still nothing.
// Shows: 入库单's 客户商品挑选: while /api/queryWMSGoods's answers are held the picker shows 正在查询，请稍候... and a busy pointer; 添加商品's save asks again; the goods come without either
TEST(PickerWaitingWalk, TheGoodsPickerSaysItWaitsThroughASecondQuery)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        OpenStockIns(w);
        w.Click("新建");
        w.ExpectWindow("客户选择");
        HWND customers = w.Grid(kCustomer);
        ASSERT_NE(customers, nullptr);
        ExpectIdle(w, customers);
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, kCustomer)].cells[1].Centre());
        HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
        ExpectIdle(w, editor);

        w.Service().HoldAnswers("/api/queryWMSGoods");
        w.MarkCalls();
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("客户商品挑选");
        (void)w.ExpectCall("/api/queryWMSGoods");
        ExpectWaitingList(w, picker);
        w.SavePng(picker, "goods-picker-waiting");

        // A goods item made meanwhile: the picker asks again, and still says it waits.
        w.Click("添加商品", picker);
        HWND goods = w.ExpectWindow("新增商品");
        w.TypeInto("商品编码:", "HR-2101");
        w.TypeInto("商品名称:", "电饭煲外壳");
        w.TypeInto("件数单位:", "个");
        MasterChoose(w, goods, "库存计量:", "按件");
        const size_t asked = w.Service().CallsTo("/api/queryWMSGoods").size();
        w.MarkCalls();
        w.Click("保存", goods);
        (void)w.ExpectCall("/api/insertWMSGoods");
        w.Click("退出", goods);
        w.ExpectGone("新增商品");
        (void)w.ExpectCall("/api/queryWMSGoods");
        EXPECT_GT(w.Service().CallsTo("/api/queryWMSGoods").size(), asked);
        w.Expect(kWaiting, picker);

        // The answers come: the new goods item shows, without the sign or the pointer.
        w.Service().ReleaseAnswers();
        HWND offered = w.Grid("HR-2101", picker);
        ASSERT_NE(offered, nullptr);
        ExpectIdle(w, offered);
        EXPECT_FALSE(w.Find(kWaiting, picker));
        EXPECT_FALSE(ShowsBusy(w, offered));
    });
}

// Fault: while the home page asked for its figures the status tiles stood empty with nothing to say so.
// Shows: 首页 after login: while /api/queryHomePage's answer is held the tiles show 正在查询，请稍候... and a busy pointer; the counts come without either
TEST(PickerWaitingWalk, TheHomeTilesSayTheyWaitUntilTheirCountsCome)
{
    Walkthrough walk;
    walk.Service().HoldAnswers("/api/queryHomePage");
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        (void)w.ExpectCall("/api/queryHomePage");
        const Spot sign = w.Expect(kWaiting);
        const Spot label = w.Expect("单 未签");
        HWND home = label.window;
        // Over the tiles' band, at the height of their labels.
        RECT page{};
        GetWindowRect(home, &page);
        EXPECT_TRUE(PtInRect(&page, sign.Centre()));
        EXPECT_LT(sign.box.top, label.box.bottom);
        EXPECT_TRUE(ShowsBusy(w, home));
        w.SavePng(w.Root(home), "home-waiting");

        w.Service().ReleaseAnswers();
        for (const char* figure : {"9", "3", "17", "7"})
            w.Expect(figure, home);
        EXPECT_TRUE(w.WaitUntilDone());
        EXPECT_FALSE(w.Find(kWaiting));
        EXPECT_FALSE(ShowsBusy(w, home));
        w.SavePng(w.Root(home), "home-answered");
    });
}

} // namespace picker_waiting_walk
