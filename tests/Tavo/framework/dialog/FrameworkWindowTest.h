#pragma once
// Set-up of the framework's window tests: the application object, a hand-driven clock, and a
// top-level window to put controls on.

#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

class FrameworkWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        itemWindows.Install();
        platform::test::UseManualClock(true);
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        platform::test::ProcessEvents();
        platform::test::UseManualClock(false);
    }
    ItemWindowsScope itemWindows; // put back last, after every window is gone
    CWnd host;
};
