// The pictures of 发车记录, of an order's 装车清单 and of the direct dispatch note 派车单信息,
// read by what a person sees at a glance: every button clear of other texts, every text inside
// its window, the picture the window's size and the grid's rows inked on it.

#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace transport_order_pictures_walk
{

// The saved picture has the window's size, and the grid's rows carry ink on the white cells.
void ExpectPictureOfWindowWithInkedGrid(Walkthrough& w, HWND top, HWND grid, const std::string& name)
{
    const platform::test::Snapshot shot = platform::test::LoadPng(w.SavePng(top, name).c_str());
    const RECT frame = WindowRectOf(w, top);
    EXPECT_EQ(shot.width, frame.right - frame.left) << name;
    EXPECT_EQ(shot.height, frame.bottom - frame.top) << name;
    ASSERT_FALSE(w.Rows(grid).empty()) << name;
    const RECT first = w.Rows(grid).front().cells.front().box;
    const RECT last = w.Rows(grid).back().cells.back().box;
    const RECT rows{std::max(first.left, frame.left) - frame.left, first.top - frame.top,
                    std::min(last.right, frame.right) - frame.left, last.bottom - frame.top};
    EXPECT_GT(shot.CountDifferent(rows, RGB(255, 255, 255)), 200) << name << ": the rows show no text";
}

void ExpectButtonsClear(Walkthrough& w, HWND top, std::initializer_list<const char*> buttons)
{
    for (const char* button : buttons)
        walk_picture::ExpectButtonClear(w, top, button);
}

// Shows: 发车记录 shows every button clear and its rows inside
TEST(TransportOrderPicturesWalk, TheDispatchRecordsShowEveryButtonClearAndTheirRowsInside)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND grid = w.Grid("YS202612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        ExpectIdle(w, grid);
        HWND page = w.Root(grid);
        ExpectButtonsClear(w, page,
                           {"新建", "作废", "删除", "发车", "取消发车", "运输跟踪", "到货确认", "取消到货",
                            "审核", "取消审核", "查询", "派车记录:"});
        walk_picture::ExpectTextsInside(w, page);
        ExpectPictureOfWindowWithInkedGrid(w, page, grid, "pictures-transport-order-list");
    });
}

// Shows: 装车清单 shows its header beside its captions and its waybills inside
TEST(TransportOrderPicturesWalk, TheLoadingListPageShowsItsHeaderBesideItsCaptionsAndItsWaybillsInside)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND list = w.Grid("YS202612170001");
        ASSERT_NE(list, nullptr);
        w.ClickAt(w.Rows(list)[RowOf(w, list, "YS202612170001")].cells[3].Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("运输单信息");
        ASSERT_NE(editor, nullptr);
        w.Click("装车清单", editor);
        w.Expect("杭州总部货物清单", editor);
        HWND goods = w.Grid("HZ2612160101");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 3);
        ExpectButtonsClear(w, editor, {"打印", "不打印大车费", "大车送货", "选择运单费用", "打印运单费用"});
        walk_picture::ExpectTextsInside(w, editor);
        ExpectPictureOfWindowWithInkedGrid(w, editor, goods, "pictures-loading-list");
    });
}

// Shows: 派车单信息 shows its buttons clear and its waybills inside
TEST(TransportOrderPicturesWalk, TheDirectDispatchNoteShowsItsButtonsClearAndItsWaybillsInside)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demodirect", "demo123");
        w.OpenTile("发车记录");
        HWND list = w.Grid("YS202612170001");
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        w.ClickAt(w.Rows(list)[RowOf(w, list, "YS202612170001")].cells[3].Centre());
        w.Key(VK_RETURN);
        HWND note = w.ExpectWindow("派车单信息");
        ASSERT_NE(note, nullptr);
        w.Expect("YS202612170001", note);
        HWND goods = w.Grid("HZ2612160101");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 3);
        ExpectButtonsClear(w, note, {"添加", "加返程货", "删除", "修改", "保存", "作废", "退出", "费用信息"});
        walk_picture::ExpectTextsInside(w, note);
        ExpectPictureOfWindowWithInkedGrid(w, note, goods, "pictures-ltl-direct-note");
    });
}

// 配载信息 of a stored LTL order: its route tree left of the loaded waybills, each node's text
// inside the tree and inked on the picture, the grid's rows inked, the buttons clear.
// Shows: 配载信息 shows its route tree beside the loaded waybills
TEST(TransportOrderPicturesWalk, TheInfoPageShowsItsRouteTreeBesideItsLoadedWaybills)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND list = w.Grid("YS202612170001");
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        w.ClickAt(w.Rows(list)[RowOf(w, list, "YS202612170001")].cells[3].Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("运输单信息");
        ASSERT_NE(editor, nullptr);
        HWND goods = w.Grid("HZ2612160101");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 3);
        const Spot stop = w.TreeNode(editor, "目的网点(宁波分公司)(3)");
        ASSERT_TRUE(stop) << "the order's stop is not in the tree";
        ExpectButtonsClear(
            w, editor,
            {"添加卸货点", "发送短信", "货损", "添加", "删除", "修改", "保存", "购买保险", "退出"});
        walk_picture::ExpectTextsInside(w, editor);
        ExpectPictureOfWindowWithInkedGrid(w, editor, goods, "pictures-transport-order-info");

        // The tree stands left of the grid, every node inside it, and its nodes are drawn.
        const RECT frame = WindowRectOf(w, editor);
        const RECT tree = WindowRectOf(w, stop.window);
        const RECT grid = WindowRectOf(w, goods);
        EXPECT_LE(tree.right, grid.left);
        EXPECT_GE(tree.left, frame.left);
        const std::vector<std::string> nodes = w.TreeTexts(editor);
        EXPECT_GE(nodes.size(), 3u) << "the stop and its cities";
        const platform::test::Snapshot shot =
            platform::test::LoadPng(w.SavePng(editor, "pictures-transport-order-tree").c_str());
        // The tree's own background, in its empty lower part.
        const COLORREF background = shot.Pixel(tree.right - frame.left - 6, tree.bottom - frame.top - 6);
        for (const std::string& text : nodes) {
            const Spot node = w.TreeNode(editor, text);
            ASSERT_TRUE(node) << platform::GbkToUtf8String(text);
            EXPECT_GE(node.box.left, tree.left) << platform::GbkToUtf8String(text);
            EXPECT_LE(node.box.bottom, tree.bottom) << platform::GbkToUtf8String(text);
            const RECT row{node.box.left - frame.left, node.box.top - frame.top,
                           std::min(node.box.right, tree.right) - frame.left, node.box.bottom - frame.top};
            EXPECT_GT(shot.CountDifferent(row, background), 30)
                << platform::GbkToUtf8String(text) << ": the node shows no text";
        }
    });
}

} // namespace transport_order_pictures_walk
