// Tiles of the menu whose page this version does not have answer the click with a box that
// says so, instead of opening nothing without a word.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

namespace
{

// Shows: a tile whose page this version lacks says "【…】页面在本版本中暂不可用！"
TEST(PageAvailabilityWalk, ATileWithoutItsPageSaysThePageIsNotAvailable)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        // 短信查询 (the sent messages) is a tile of this version without its page.
        w.Service().GrantRight("tms_sms_list");
        w.LogIn("sysadmin");
        const POINT menu = OpenMenuAtItsFirstHeading(w).Centre();
        const Spot tile = w.ScrollTo("短信查询", menu, 200);
        w.ClickAt(tile.Centre());
        HWND box = w.Root(w.Expect("【短信查询】页面在本版本中暂不可用！").window);
        w.SavePng(box, "page-not-available");
        w.Click("确定", box);
        w.ExpectGone("【短信查询】页面在本版本中暂不可用！");
        // No tab opened for it: the tab strip still holds the menu and the home page only.
        const Spot home = w.Expect("首页");
        for (const Spot& s : w.Texts()) {
            if (s.box.top == home.box.top && s.box.left > home.box.right) {
                EXPECT_NE(s.text, "短信查询");
            }
        }
    });
}

} // namespace
