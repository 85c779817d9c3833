/*
 * Holds one size per process, tagged with its test's name; a running test with another name makes
 * it stale.
 */
#include "tests/walkthrough/WalkScreenOfTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The offscreen platform's screen when it is told nothing.
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 800;

struct TestScreen {
    std::string test;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

TestScreen& Settled()
{
    static TestScreen screen;
    return screen;
}

std::string RunningTest()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // Empty outside a test, which equals the tag Settled starts with.
    return info == nullptr ? std::string() : std::string(info->test_suite_name()) + "." + info->name();
}

} // namespace

void RequestWalkScreen(int width, int height)
{
    const std::string test = RunningTest();
    if (Settled().test == test)
        return;
    Settled() = TestScreen{test, width, height};
}

std::pair<int, int> WalkScreenOfTest()
{
    const std::string test = RunningTest();
    // Reading settles the default too: a test that reads first stays at 800 x 800, whatever it
    // requests later.
    if (Settled().test != test)
        Settled() = TestScreen{test, kDefaultWidth, kDefaultHeight};
    return {Settled().width, Settled().height};
}
