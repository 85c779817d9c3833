// 离开: the away screen covers the program until the login's password is typed into its prompt.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace away_screen_walk
{

// Fault: Enter in the password box of the away screen's prompt did nothing; only 确定 unlocked; the prompt bore the window title "tavo".
// Shows: 离开, then the password typed and Enter: the prompt and the away screen go, and the home page is back
TEST(AwayScreenWalk, EnterInThePasswordBoxUnlocks)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.Click("离开");
        HWND main = w.Root(w.Expect("首页").window);
        ASSERT_TRUE(w.WaitFor([&] { return IsWindowEnabled(main) == FALSE; }));
        // A click on the cover asks for the password.
        POINT middle{400, 300};
        w.ClickAt(middle);
        // The prompt is titled by its own words, not by the program's name.
        HWND prompt = w.ExpectWindow("请输入密码");
        const std::vector<Spot> boxes = w.EditBoxes(prompt);
        ASSERT_EQ(boxes.size(), 1u);
        w.TypeIntoBox(boxes.front(), "demo123");
        w.Key(VK_RETURN);
        w.ExpectGone("请输入密码");
        EXPECT_TRUE(w.WaitFor([&] { return IsWindowEnabled(main) != FALSE; }));
        w.Click("三");
        w.Expect("运单管理");
    });
}

// Shows: 离开, a wrong password and Enter: the prompt says 输入密码错误! and stays, emptied; the right one then unlocks
TEST(AwayScreenWalk, AWrongPasswordIsToldAndThePromptStaysForTheNextTry)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.Click("离开");
        HWND main = w.Root(w.Expect("首页").window);
        ASSERT_TRUE(w.WaitFor([&] { return IsWindowEnabled(main) == FALSE; }));
        w.ClickAt(POINT{400, 300});
        HWND prompt = w.ExpectWindow("请输入密码");
        std::vector<Spot> boxes = w.EditBoxes(prompt);
        ASSERT_EQ(boxes.size(), 1u);
        w.TypeIntoBox(boxes.front(), "demo12");
        w.Key(VK_RETURN);
        HWND box = w.Root(w.Expect("输入密码错误!").window);
        ASSERT_NE(box, prompt);
        w.SavePng(box, "away-wrong-password");
        w.Click("确定", box);
        w.ExpectGone("输入密码错误!");
        // The same prompt waits for the next try, its box emptied, and the program stays covered.
        EXPECT_EQ(w.ExpectWindow("请输入密码"), prompt);
        boxes = w.EditBoxes(prompt);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front().text, "");
        EXPECT_EQ(IsWindowEnabled(main), FALSE);
        w.TypeIntoBox(boxes.front(), "demo123");
        w.Key(VK_RETURN);
        w.ExpectGone("请输入密码");
        EXPECT_TRUE(w.WaitFor([&] { return IsWindowEnabled(main) != FALSE; }));
    });
}

// Fault: the away screen was named "tavo" (the executable's name) in the window list.
// Shows: 离开: the away screen is named by the program's title, 岚舟, in the window list
TEST(AwayScreenWalk, TheAwayScreenIsNamedByTheProgramsTitle)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        HWND main = w.Root(w.Expect("首页").window);
        w.Click("离开");
        HWND cover = nullptr;
        ASSERT_TRUE(w.WaitUntil([&] {
            for (HWND top : platform::test::TopLevelsTopFirst())
                if (top != main && IsWindowVisible(top))
                    cover = top;
            return cover != nullptr;
        }));
        std::string title;
        (void)w.WaitUntil([&] {
            title = platform::test::WindowSystemTitleOf(cover);
            return title == "岚舟";
        });
        EXPECT_EQ(title, "岚舟");
        w.ClickAt(POINT{400, 300});
        HWND prompt = w.ExpectWindow("请输入密码");
        w.TypeIntoBox(w.EditBoxes(prompt).front(), "demo123");
        w.Key(VK_RETURN);
        w.ExpectGone("请输入密码");
    });
}

} // namespace away_screen_walk
