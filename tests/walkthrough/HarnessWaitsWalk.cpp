// The walkthrough harness itself: a condition of WaitUntil is asked on the program's thread, so a
// step that waits inside it would hold the program that is to bring what it waits for.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harness_waits_walk
{

// The failures a walk reported, on whichever thread, kept instead of failing this test.
std::vector<std::string> FailuresOf(const std::function<void(Walkthrough&)>& script)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        Walkthrough walk;
        walk.Run(script);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

bool AnySays(const std::vector<std::string>& messages, const std::string& words)
{
    for (const std::string& message : messages)
        if (message.find(words) != std::string::npos)
            return true;
    return false;
}

// Shows: an Expect asked inside a WaitUntil condition fails at once, saying to ask it with WaitFor, and the program answers the next step at once instead of being held until a step's time runs out
TEST(HarnessWaitsWalk, AWaitInsideAConditionOfTheProgramsThreadFailsAtOnceAndLeavesTheProgramFree)
{
    const std::vector<std::string> failures = FailuresOf([](Walkthrough& w) {
        w.LogIn();
        (void)w.WaitUntil([&w] { return static_cast<bool>(w.Expect("no window shows this")); }, 1);
        w.Expect("首页");
    });
    std::string all;
    for (const std::string& failure : failures)
        all += failure + "\n";
    EXPECT_TRUE(AnySays(failures, "a waiting step was asked on the program's thread")) << all;
    EXPECT_TRUE(AnySays(failures, "\"no window shows this\" does not show")) << all;
    // Nothing else: the program answered every step (the condition may be asked more than once).
    for (const std::string& failure : failures)
        EXPECT_TRUE(failure.find("a waiting step was asked on the program's thread") != std::string::npos ||
                    failure.find("\"no window shows this\" does not show") != std::string::npos)
            << failure;
}

} // namespace harness_waits_walk
