// The data folder's lock: one holder at a time, and the system lets it go when the holder's
// process ends, however it ends.

#include "platform/system/FolderLock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace folder_lock_test
{

using Outcome = platform::CFolderLock::Outcome;

TEST(FolderLock, OneHolderAtATimeUntilItLetsGo)
{
    TempDir folder;
    const std::string file = folder.File("tavo.lock");
    platform::CFolderLock first;
    platform::CFolderLock second;
    ASSERT_EQ(first.Take(file), Outcome::Taken);
    // Another opening of the file, even in this process, finds it held.
    EXPECT_EQ(second.Take(file), Outcome::HeldByAnother);
    EXPECT_FALSE(second.IsHeld());
    first.Release();
    EXPECT_EQ(second.Take(file), Outcome::Taken);
}

TEST(FolderLock, AHolderKilledLetsTheLockGo)
{
    TempDir folder;
    const std::string file = folder.File("tavo.lock");
    int taken[2] = {-1, -1};
    ASSERT_EQ(pipe(taken), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        platform::CFolderLock lock;
        const char word = lock.Take(file) == Outcome::Taken ? 'T' : 'F';
        (void)!write(taken[1], &word, 1);
        for (;;)
            pause();
    }
    close(taken[1]);
    char word = 0;
    ASSERT_EQ(read(taken[0], &word, 1), 1);
    close(taken[0]);
    ASSERT_EQ(word, 'T');
    platform::CFolderLock lock;
    EXPECT_EQ(lock.Take(file), Outcome::HeldByAnother);
    ASSERT_EQ(kill(holder, SIGKILL), 0);
    ASSERT_EQ(waitpid(holder, nullptr, 0), holder);
    EXPECT_EQ(lock.Take(file), Outcome::Taken);
}

TEST(FolderLock, AFolderThatCannotHoldTheFileSaysWhy)
{
    TempDir folder;
    platform::CFolderLock lock;
    std::string why;
    EXPECT_EQ(lock.Take(folder.File("missing/tavo.lock"), &why), Outcome::Unavailable);
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(lock.IsHeld());
}

} // namespace folder_lock_test
