/*
 * Checks that a lock may be entered again by the thread holding it, that it keeps other threads
 * out, and that a scoped guard gives it back. The nested case redirects the global log to a
 * temporary directory and reads the entries back; the other two watch a second thread.
 */
#include "src/Lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "src/Log.h"
#include "tests/support/TempDir.h"

TEST(Lock, NestedEntryOnOneThreadIsLoggedOnce)
{
    TempDir dir;
    int saved = LogThreshold.load();
    LogThreshold = 1;
    theLog.SetRollAtOpen(false);
    ASSERT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);

    CLock lock;
    // Captured so that console output stays out of the test report; the text itself is discarded.
    testing::internal::CaptureStdout();
    EXPECT_EQ(lock.Lock(), 0);
    EXPECT_EQ(lock.GetDepth(), 1);
    EXPECT_EQ(lock.Lock(), 0);
    EXPECT_EQ(lock.GetDepth(), 2);
    EXPECT_EQ(lock.Unlock(), 0);
    EXPECT_EQ(lock.Unlock(), 0);
    EXPECT_EQ(lock.GetDepth(), 0);
    testing::internal::GetCapturedStdout();
    theLog.Close();
    LogThreshold = saved;

    // Read only after Close, when the entries are in the file.
    std::ifstream in(dir.File("tavo.log"));
    std::ostringstream text;
    text << in.rdbuf();
    std::string log = text.str();
    const std::string stars = "/ERROR/src\\Lock,44\n***********************\n\n";
    const std::string depth = "/ERROR/src\\Lock,45\nlock > 0\n\n";
    const std::string closing = "/ERROR/src\\Lock,46\n***********************\n\n";
    size_t a = log.find(stars);
    size_t b = log.find(depth);
    size_t c = log.find(closing);
    ASSERT_NE(a, std::string::npos) << log;
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // Searching on from b + 1 finds a second copy, if there is one.
    EXPECT_EQ(log.find(depth, b + 1), std::string::npos);
}

TEST(Lock, ExcludesOtherThreads)
{
    CLock lock;
    std::atomic<bool> entered{false};
    lock.Lock();
    std::thread other([&]() {
        CLockGuard guard(lock);
        entered = true;
    });
    // Gives the other thread time to reach the guard and block there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(entered.load());
    lock.Unlock();
    other.join();
    EXPECT_TRUE(entered.load());
    EXPECT_EQ(lock.GetDepth(), 0);
}

TEST(Lock, GuardReleasesOnEveryPath)
{
    CLock lock;
    auto early = [&](bool leave) {
        CLockGuard guard(lock);
        if (leave)
            return 1;
        return 2;
    };
    EXPECT_EQ(early(true), 1);
    EXPECT_EQ(early(false), 2);
    EXPECT_EQ(lock.GetDepth(), 0);
    // A second thread is needed: this one could re-enter a lock that was still held.
    std::thread other([&]() { CLockGuard guard(lock); });
    other.join();
}
