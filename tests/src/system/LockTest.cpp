/*
 * Covers the lock and its scope guard: nested entry on one thread, exclusion between threads, and
 * release on every way out of a scope. The nested case also reads back the log, because the lock
 * reports a second entry there at debug level.
 */
#include "src/system/Lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "src/system/Log.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThreadWaits.h"

// A nested entry is allowed; it shows only in a debugging log, never as an error in every
// session's log.
TEST(Lock, NestedEntryOnOneThreadIsLoggedOnceAndOnlyForDebugging)
{
    const int saved = LogThreshold.load();
    // The nested entry is a debug message of level 4, so threshold 3 must hide it and threshold 4
    // must show it.
    for (const int threshold : {3, 4}) {
        SCOPED_TRACE(threshold);
        TempDir dir;
        LogThreshold = threshold;
        theLog.SetRollAtOpen(false);
        ASSERT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);

        CLock lock;
        testing::internal::CaptureStdout();
        EXPECT_EQ(lock.Lock(), 0);
        EXPECT_EQ(lock.GetDepth(), 1);
        EXPECT_EQ(lock.Lock(), 0);
        EXPECT_EQ(lock.GetDepth(), 2);
        EXPECT_EQ(lock.Unlock(), 0);
        EXPECT_EQ(lock.Unlock(), 0);
        EXPECT_EQ(lock.GetDepth(), 0);
        testing::internal::GetCapturedStdout();
        // The log is closed before it is read and before the temporary folder of this round goes
        // away.
        theLog.Close();

        std::ifstream in(dir.File("tavo.log"));
        std::ostringstream text;
        text << in.rdbuf();
        const std::string log = text.str();
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        // The report is three entries in a row, a line of stars, the depth and stars again, told
        // apart by the numbers 44, 45 and 46.
        const std::string stars = "/DEBUG/src\\Lock,44\n***********************\n\n";
        const std::string depth = "/DEBUG/src\\Lock,45\nlock > 0\n\n";
        const std::string closing = "/DEBUG/src\\Lock,46\n***********************\n\n";
        const size_t a = log.find(stars);
        const size_t b = log.find(depth);
        const size_t c = log.find(closing);
        if (threshold < 4) {
            EXPECT_EQ(log.find("lock > 0"), std::string::npos) << log;
            continue;
        }
        ASSERT_NE(a, std::string::npos) << log;
        ASSERT_NE(b, std::string::npos);
        ASSERT_NE(c, std::string::npos);
        EXPECT_LT(a, b);
        EXPECT_LT(b, c);
        // Searching on from just after the first hit proves that one nested entry gives one
        // report, and that the two unlocks add none.
        EXPECT_EQ(log.find(depth, b + 1), std::string::npos);
    }
    LogThreshold = saved;
}

TEST(Lock, ExcludesOtherThreads)
{
    CLock lock;
    std::atomic<bool> entered{false};
    std::atomic<pid_t> waiter{0};
    lock.Lock();
    std::thread other([&]() {
        // The thread id is published before the guard is tried; once the thread blocks, it could
        // no longer tell the test whom to watch.
        waiter = KernelThreadId();
        CLockGuard guard(lock);
        entered = true;
    });
    // The other thread has come to the lock and waits there, however long it took to start.
    EXPECT_TRUE(AwaitThreadSleeping(waiter));
    // This must be checked while the lock is still held; after Unlock the other thread may enter
    // at any moment.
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
    // The same thread could enter again even if a guard had kept the lock, so a second thread is
    // needed to show it is free. If it weren't, the join would not return.
    std::thread other([&]() { CLockGuard guard(lock); });
    other.join();
}
