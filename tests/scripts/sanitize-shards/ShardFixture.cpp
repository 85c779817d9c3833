// The tests scripts/test-sanitize is checked on: they pass, fail, or end their process in the
// middle, as a sanitizer's report does (a read of freed memory under the address sanitizer, an
// abort without it).
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

void EndTheProcess()
{
#if defined(__SANITIZE_ADDRESS__)
    int* freed = new int[4];
    delete[] freed;
    volatile int read = freed[1];
    (void)read;
#endif
    std::abort();
}

TEST(Steady, Passes)
{
}
TEST(Steady, Fails)
{
    ADD_FAILURE() << "the failing test";
}
TEST(Steady, PassesAfterTheFailure)
{
}

TEST(Stopped, PassesFirst)
{
}
TEST(Stopped, EndsItsProcess)
{
    EndTheProcess();
}
TEST(Stopped, BegunInTheSecondRound)
{
}

// Its third case ends the shard of the second round too: the fourth is left unrun.
class StoppedLater : public testing::TestWithParam<int>
{
};
TEST_P(StoppedLater, RunsOnceOrEnds)
{
    if (GetParam() == 3)
        EndTheProcess();
}
INSTANTIATE_TEST_SUITE_P(Second, StoppedLater, testing::Values(1, 2, 3, 4));

} // namespace
