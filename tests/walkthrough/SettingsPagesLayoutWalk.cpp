// What a user sees at a glance on 操作日志, 界面设置, 个人信息 and 选项设置: every text inside its window,
// nothing drawn over the buttons, a value on its caption's line.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace evidence106_pictures_walk
{

// Shows: 日志查询 keeps every text inside its window
TEST(SettingsPagesLayoutWalk, TheOperationLogKeepsEveryTextInsideTheWindow)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        OpenFarTile(w, "日志查询");
        HWND grid = w.Grid("YK88001");
        ASSERT_NE(grid, nullptr);
        const HWND top = w.Root(grid);
        w.SavePng(top, "evidence-op-log");
        walk_picture::ExpectTextsInside(w, top);
    });
}

// Shows: 界面设置 keeps its texts inside and its buttons clear of each other
TEST(SettingsPagesLayoutWalk, TheLayoutPageKeepsItsTextsInsideAndItsButtonsClear)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    // The company's administrator, whose 界面设置 lists the grids of every module.
    walk.Run([](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        OpenFarTile(w, "界面设置");
        const HWND page = w.Root(w.Expect("使用默认").window);
        const Spot entry = w.TreeNode(page, "运输单");
        ASSERT_TRUE(entry);
        w.ClickAt(entry.Centre());
        ASSERT_NE(w.Grid("batch_number"), nullptr);
        w.SavePng(page, "evidence-ui-tables");
        walk_picture::ExpectTextsInside(w, page);
        walk_picture::ExpectButtonClear(w, page, "使用默认");
    });
}

// Shows: 个人信息 shows each value beside its caption
TEST(SettingsPagesLayoutWalk, TheOwnRecordShowsEachValueBesideItsCaption)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "个人信息");
        const HWND page = w.Root(w.Expect("wangxm@shunyuan56.com").window);
        w.SavePng(page, "evidence-my-info");
        walk_picture::ExpectTextsInside(w, page);
        for (const char* caption : {"保存", "修改密码"})
            walk_picture::ExpectButtonClear(w, page, caption);
        walk_picture::ExpectBesideCaption(w, page, "城市:", "杭州");
    });
}

// Shows: 开单 → 选项设置 keeps its texts inside and its buttons clear
TEST(SettingsPagesLayoutWalk, TheOptionsBoxKeepsItsTextsInsideAndItsButtonsClear)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        w.Click("开单");
        const HWND editor = w.Root(w.Expect("运单录入").window);
        w.Click("选项设置", editor);
        const HWND box = w.Root(w.Expect("选项名称:").window);
        ASSERT_NE(box, editor);
        w.SavePng(box, "evidence-options");
        walk_picture::ExpectTextsInside(w, box);
        // 使用默认 sits against the 备选列表: caption's box by design; the bottom buttons stand alone.
        for (const char* caption : {"保存", "退出"})
            walk_picture::ExpectButtonClear(w, box, caption);
    });
}

} // namespace evidence106_pictures_walk
