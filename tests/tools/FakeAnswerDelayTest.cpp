// The stand-in's slow mode: the waits of its answers stay within the longest one asked for, are
// spread over it, and come again with the same seed whatever order the paths are asked in, so a
// run that failed is replayed by the seed it printed.

#include "tests/support/FakeAnswerDelay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{

// Sets the slow mode's variables for one scope.
class SlowMode
{
  public:
    SlowMode(const char* maxMs, const char* seed)
    {
        setenv("TAVO_FAKE_DELAY_MS", maxMs, 1);
        setenv("TAVO_FAKE_DELAY_SEED", seed, 1);
    }
    ~SlowMode()
    {
        unsetenv("TAVO_FAKE_DELAY_MS");
        unsetenv("TAVO_FAKE_DELAY_SEED");
    }
    SlowMode(const SlowMode&) = delete;
    SlowMode& operator=(const SlowMode&) = delete;
};

} // namespace

TEST(FakeAnswerDelay, TheSameSeedGivesEachRequestToAPathTheSameWaitInAnyOrder)
{
    const SlowMode slow("300", "424242");
    FakeAnswerDelay first;
    FakeAnswerDelay second;
    ASSERT_TRUE(first.On());
    EXPECT_EQ(first.Replay(), "TAVO_FAKE_DELAY_MS=300 TAVO_FAKE_DELAY_SEED=424242");
    std::vector<int> queries;
    std::vector<int> saves;
    std::set<int> seen;
    // The first asks the paths in turn, the second all queries first: each path's n-th wait agrees.
    for (int n = 0; n < 40; ++n) {
        queries.push_back(first.Next("/api/queryRZSOrder"));
        saves.push_back(first.Next("/api/insertRZSOrder"));
    }
    for (int n = 0; n < 40; ++n) {
        EXPECT_EQ(second.Next("/api/queryRZSOrder"), queries[n]) << n;
        seen.insert(queries[n]);
        seen.insert(saves[n]);
    }
    for (int n = 0; n < 40; ++n)
        EXPECT_EQ(second.Next("/api/insertRZSOrder"), saves[n]) << n;
    for (int wait : seen) {
        EXPECT_GE(wait, 0);
        EXPECT_LE(wait, 300);
    }
    // Spread over the range, not one wait for all.
    EXPECT_GT(seen.size(), 40u);
    EXPECT_NE(queries, saves);
}

TEST(FakeAnswerDelay, WithoutTheVariableAnswersGoAtOnce)
{
    unsetenv("TAVO_FAKE_DELAY_MS");
    FakeAnswerDelay delay;
    EXPECT_FALSE(delay.On());
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(delay.Next("/api/queryRZSOrder"), 0);
}
