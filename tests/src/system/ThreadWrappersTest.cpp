#include "src/system/ThreadWrappers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <ctime>
#include <netdb.h>
#include <sys/time.h>

#include "platform/system/SysTime.h"
#include "platform/testing/TestSeams.h"

#include <vector>

namespace
{

DWORD AddOne(LPVOID parameter)
{
    ++*static_cast<int*>(parameter);
    return 7;
}

} // namespace

TEST(ThreadWrappers, StartsWaitsForAndClosesAThread)
{
    int value = 41;
    HANDLE handle = nullptr;
    ASSERT_EQ(StartThread(&handle, nullptr, AddOne, &value), 0);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(WaitThread(handle), WAIT_OBJECT_0);
    EXPECT_EQ(value, 42);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(handle, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(CloseThreadHandle(handle), 0);
}

TEST(ThreadWrappers, FailedStartReportsTheErrorAndANullHandle)
{
    HANDLE handle = reinterpret_cast<HANDLE>(1);
    EXPECT_EQ(StartThread(&handle, nullptr, nullptr, nullptr), static_cast<int>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(handle, nullptr);
}

TEST(ThreadWrappers, SleepsTheWholeMillisecondsOfTheMicroseconds)
{
    // The sleeps asked of the window layer are counted, not timed.
    platform::test::SleepLog sleeps;
    EXPECT_EQ(SleepMicroseconds(999), 0);
    EXPECT_EQ(SleepMicroseconds(100000), 0);
    EXPECT_EQ(SleepMicroseconds(2500), 0);
    EXPECT_EQ(sleeps.Asked(), (std::vector<DWORD>{0, 100, 2}));
}

TEST(ThreadWrappers, TimeOfDayFollowsTheClock)
{
    struct timeval now = {};
    EXPECT_EQ(GetTimeOfDay(&now), 0);
    EXPECT_NEAR(static_cast<double>(now.tv_sec), static_cast<double>(GetWallClockTime()), 2.0);
    EXPECT_EQ(now.tv_usec % 1000, 0);
    EXPECT_LT(now.tv_usec, 1000000);
}

TEST(ThreadWrappers, ResolvesHostNames)
{
    HostRecord record;
    ASSERT_EQ(ResolveHostName("127.0.0.1", &record), 0);
    EXPECT_EQ(record.addresses.size(), 1u);
    EXPECT_EQ(ResolveHostName("", &record), -1);
    // The name comes from the machine's own table (/etc/hosts), which a bare system image may lack.
    struct addrinfo hints = {};
    hints.ai_family = AF_INET;
    struct addrinfo* named = nullptr;
    if (getaddrinfo("localhost", nullptr, &hints, &named) != 0)
        GTEST_SKIP() << "this machine gives no address for the name localhost (no hosts table entry)";
    freeaddrinfo(named);
    ASSERT_EQ(ResolveHostName("localhost", &record), 0);
    EXPECT_EQ(record.addressType, AF_INET);
    EXPECT_EQ(record.addressLength, 4);
    ASSERT_FALSE(record.addresses.empty());
    struct in_addr address = {};
    std::memcpy(&address, record.addresses[0].data(), 4);
    EXPECT_EQ(std::string(inet_ntoa(address)), "127.0.0.1");
}
