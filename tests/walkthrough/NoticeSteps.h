#pragma once
// Looking for what a closed window leaves behind: a notice (a tip, a wait) speaks for one window
// and goes with it, so once a dialog or picker has closed only the main window is on the screen.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

// Waits until no window but the main one is on the screen; fails naming those that stay.
inline void ExpectNothingLeftButTheMainWindow(Walkthrough& w, HWND main)
{
    const bool alone = w.WaitUntil([main] {
        for (HWND top : platform::test::TopLevelsTopFirst())
            if (top != main && IsWindowVisible(top))
                return false;
        return true;
    });
    EXPECT_TRUE(alone) << "left on the screen: " << w.TopWindows(main);
}

// Where the window showing the text stands on the screen.
inline RECT BoxOfWindowShowing(Walkthrough& w, const std::string& text)
{
    const HWND shown = w.Root(w.Expect(text).window);
    RECT box{};
    (void)w.WaitUntil([&] { return GetWindowRect(shown, &box) != FALSE; });
    return box;
}

// The window's box on the screen.
inline RECT ScreenBoxOf(Walkthrough& w, HWND window)
{
    RECT box{};
    (void)w.WaitUntil([&] { return GetWindowRect(window, &box) != FALSE; });
    return box;
}
