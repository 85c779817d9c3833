// The designer's 使用默认 on the waybill kind: offered in the tree's menu, it replaces the
// template on the canvas by the waybill editor's own print layout, which the tree then shows.

#include "tests/walkthrough/DesignerWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace print_defaults_layout_walk
{

// Shows: 单据设计 → 托运单 → 使用默认 puts the waybill's own layout on the canvas
TEST(PrintDefaultsLayoutWalk, UseDefaultPutsTheWaybillsOwnLayoutOnTheCanvas)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        const HWND page = OpenWaybillDesigner(w);
        EXPECT_FALSE(w.Find("快捷键：F2(保存) F4(修改)  F5(新建)  F8(打印运单)  F9(打印)", page));
        const Spot row = w.TreeNode(page, "托运单");
        ASSERT_TRUE(row);
        const POINT at{row.box.left + 40, (row.box.top + row.box.bottom) / 2};
        w.ClickAt(at);
        w.ClickAt(at, platform::test::MouseButton::Right);
        bool offered = false;
        for (const platform::test::MenuItemSpot& item : w.MenuItems())
            if (item.text == "使用默认")
                offered = item.enabled;
        EXPECT_TRUE(offered);
        w.ChooseMenuItem("使用默认");
        // The editor's layout carries its key hint, which no designed template has.
        const HWND shown = ExpectTextContaining(w, "快捷键：F2(保存)");
        EXPECT_EQ(w.Root(shown), page);
        w.SavePng(page, "designer-default-layout");
    });
}

} // namespace print_defaults_layout_walk
