// The data folder's lock: one holder at a time, and the system lets it go when the holder's
// process ends, however it ends.

#include "platform/system/FolderLock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; posix_spawnp below passes it on as the child's
// environment.
extern char** environ;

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
    // A refused Take leaves the object holding nothing.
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
    // The child never leaves this block: it sleeps until killed, so neither the lock's destructor
    // nor the removal of the temporary folder runs in it. Only the end of the process can let the
    // lock go.
    if (holder == 0) {
        platform::CFolderLock lock;
        // One byte is sent whatever the outcome, so the parent learns of a failed Take instead of
        // waiting for it.
        const char word = lock.Take(file) == Outcome::Taken ? 'T' : 'F';
        (void)!write(taken[1], &word, 1);
        for (;;)
            pause();
    }
    // With the parent's write end closed, the child is the only writer. If it dies before
    // reporting, read returns 0 and the test fails instead of hanging.
    close(taken[1]);
    char word = 0;
    ASSERT_EQ(read(taken[0], &word, 1), 1);
    close(taken[0]);
    ASSERT_EQ(word, 'T');
    platform::CFolderLock lock;
    EXPECT_EQ(lock.Take(file), Outcome::HeldByAnother);
    ASSERT_EQ(kill(holder, SIGKILL), 0);
    // kill only sends the signal; waiting until the process has ended keeps the next Take from
    // racing its exit.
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

// What becomes of the lock file under a running holder, by hand or by another program.
struct LockFileChange {
    const char* name;
    // Gets the path of a lock file that is held at that moment. A failed ASSERT inside returns
    // from the function only, and the test goes on to its own checks.
    std::function<void(const std::string& file)> change;
};

const LockFileChange kLockFileChanges[] = {
    {"deleted", [](const std::string& file) { ASSERT_EQ(unlink(file.c_str()), 0); }},
    {"made unreadable", [](const std::string& file) { ASSERT_EQ(chmod(file.c_str(), 0), 0); }},
    {"replaced by a folder",
     [](const std::string& file) {
         // The name must be free first, as mkdir fails on an existing one.
         ASSERT_EQ(unlink(file.c_str()), 0);
         ASSERT_EQ(mkdir(file.c_str(), 0700), 0);
     }},
    {"replaced by another file",
     [](const std::string& file) {
         // Opening the existing name with "w" would only truncate the file the holder has open;
         // unlinking first makes the new one a different file under the same name.
         ASSERT_EQ(unlink(file.c_str()), 0);
         std::FILE* made = std::fopen(file.c_str(), "w");
         ASSERT_NE(made, nullptr);
         std::fclose(made);
     }},
};

TEST(FolderLock, TheLockFileChangedUnderItsHolderStillKeepsASecondCopyOut)
{
    for (const LockFileChange& change : kLockFileChanges) {
        SCOPED_TRACE(change.name);
        TempDir folder;
        const std::string file = folder.File("tavo.lock");
        platform::CFolderLock first;
        ASSERT_EQ(first.Take(file), Outcome::Taken);
        change.change(file);
        platform::CFolderLock second;
        // By now the path leads to nothing, to an unreadable file, or to something other than what
        // the first holder took, so the refusal cannot depend on opening that same file again.
        EXPECT_EQ(second.Take(file), Outcome::HeldByAnother);
        EXPECT_FALSE(second.IsHeld());
        first.Release();
        // The changed path stays as it is, so each of these states must also allow a new holder
        // once the first has let go.
        EXPECT_EQ(second.Take(file), Outcome::Taken);
    }
}

TEST(FolderLock, AFolderWhereNoLockFileCanBeMadeIsStillHeld)
{
    TempDir folder;
    const std::string file = folder.File("tavo.lock");
    // A directory under the lock's name keeps a file from being created there. The folder itself
    // exists, so Take still succeeds, unlike the missing folder above, which gives Unavailable.
    ASSERT_EQ(mkdir(file.c_str(), 0700), 0);
    platform::CFolderLock first;
    ASSERT_EQ(first.Take(file), Outcome::Taken);
    platform::CFolderLock second;
    EXPECT_EQ(second.Take(file), Outcome::HeldByAnother);
}

TEST(FolderLock, AProgramStartedWhileTheLockIsHeldDoesNotKeepIt)
{
    TempDir folder;
    const std::string file = folder.File("tavo.lock");
    platform::CFolderLock lock;
    ASSERT_EQ(lock.Take(file), Outcome::Taken);
    // A program started later (an updater, a browser) that outlives its holder's run.
    char sleepName[] = "sleep";
    // The argument list takes pointers to non-const char, hence arrays instead of literals. 600
    // seconds keeps the program running well past the checks; it is killed at the end.
    char longer[] = "600";
    char* const arguments[] = {sleepName, longer, nullptr};
    pid_t later = -1;
    // Returns an error number directly instead of -1 with errno, so 0 is the only success.
    ASSERT_EQ(posix_spawnp(&later, "sleep", nullptr, nullptr, arguments, environ), 0);
    lock.Release();
    platform::CFolderLock next;
    // The started program is still running here, so this shows that the lock went with Release and
    // did not wait for that program to end.
    EXPECT_EQ(next.Take(file), Outcome::Taken);
    (void)kill(later, SIGKILL);
    (void)waitpid(later, nullptr, 0);
}

} // namespace folder_lock_test
