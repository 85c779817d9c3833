#pragma once
// Shared set-up of the window tests: the application object, a hand-driven clock and a clean
// modal script for every test.

#include <gtest/gtest.h>

#include "platform/testing/TestSeams.h"

class WindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        platform::test::UseManualClock(true);
        platform::test::ClearModalScript();
        platform::test::ClearMessageBoxLog();
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        platform::test::ProcessEvents();
        platform::test::UseManualClock(false);
    }
};
