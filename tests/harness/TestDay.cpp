// Every test of the executable runs on the test day (see TestDay.h); a test that pins its own
// moment (platform::test::PinnedWallClock) runs on that one, and on the test day again after.

#include <gtest/gtest.h>

#include "tests/harness/TestDay.h"

namespace
{

class OnTheTestDay : public ::testing::Environment
{
  public:
    void SetUp() override { (void)test_day::MoveToTestDay(); }
    void TearDown() override { platform::test::UseMachineWallClock(); }
};

[[maybe_unused]] const auto* const g_onTheTestDay = ::testing::AddGlobalTestEnvironment(new OnTheTestDay);

} // namespace
