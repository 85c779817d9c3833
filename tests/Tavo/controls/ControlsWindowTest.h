#pragma once
// Set-up of the control tests: the application object, a hand-driven clock, a clean modal
// script, and a top-level host window that records what its controls tell it.

#include <memory>

#include <gtest/gtest.h>

#include "Tavo/controls/WindowMessages.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

class ControlsWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        platform::test::UseManualClock(true);
        platform::test::ClearModalScript();
        platform::test::ClearMessageBoxLog();
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(20, 20, 520, 420), nullptr, 0));
        log = std::make_unique<platform::test::MessageRecorder>(host.m_hWnd);
    }
    void TearDown() override
    {
        log.reset();
        host.DestroyWindow();
        platform::test::ClearModalScript();
        platform::test::ProcessEvents();
        platform::test::UseManualClock(false);
    }
    // The WM_MY_NOTIFY codes the host received (in order) from the control with that id.
    std::vector<WPARAM> Codes(int controlId) const
    {
        std::vector<WPARAM> codes;
        for (const MSG& m : log->Messages(WM_MY_NOTIFY))
            if (static_cast<int>(m.lParam) == controlId)
                codes.push_back(m.wParam);
        return codes;
    }
    int CountCode(int controlId, WPARAM code) const
    {
        int n = 0;
        for (WPARAM c : Codes(controlId))
            n += c == code ? 1 : 0;
        return n;
    }

    CWnd host;
    std::unique_ptr<platform::test::MessageRecorder> log;
};
