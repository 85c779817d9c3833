// A copy started on a data folder another copy holds: the holder that answers is brought forward
// and the user told; a holder that does not answer yet (one ending) is waited for, and the new
// copy goes on with the folder once the lock is let go.

#include "Tavo/core/DataFolderLock.h"
#include "platform/system/FolderLock.h"
#include "platform/system/InstanceChannel.h"
#include "platform/testing/TestSeams.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace data_folder_lock_test
{

class DataFolderLock : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_EQ(mkdir(run.c_str(), 0700), 0);
        ASSERT_EQ(holder.Take(folder.File("tavo.lock")), platform::CFolderLock::Outcome::Taken);
        platform::test::ClearMessageBoxLog();
        // Should the copy tell the user, the box is answered.
        platform::test::PushModalAnswer(IDOK);
    }
    void TearDown() override { platform::test::ClearModalScript(); }

    TempDir folder;
    const std::string run = folder.File("run");
    platform::CFolderLock holder;
    platform::CFolderLock lock;
    std::string why;
};

TEST_F(DataFolderLock, AHolderThatAnswersIsBroughtForwardAndTheUserIsTold)
{
    platform::CInstanceChannel running;
    ASSERT_TRUE(running.Listen(run, DataFolderChannelName(folder.Path().c_str()), nullptr, 0));
    EXPECT_FALSE(TakeDataFolder(folder.Path().c_str(), lock, run, &why));
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_EQ(running.RequestCount(), 1);
    const auto boxes = platform::test::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kAlreadyRunningText);
}

TEST_F(DataFolderLock, AHolderThatDoesNotAnswerIsWaitedForUntilItLetsGo)
{
    // Where the holder would answer, a socket that takes the copy's request and gives no answer:
    // the holder lets the folder go once the copy has asked.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = run + "/" + DataFolderChannelName(folder.Path().c_str()) + ".sock";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listening, 0);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listening, 4), 0);
    std::thread ending([&] {
        const int asked = accept(listening, nullptr, nullptr);
        holder.Release();
        if (asked >= 0)
            close(asked);
    });
    EXPECT_TRUE(TakeDataFolder(folder.Path().c_str(), lock, run, &why));
    ending.join();
    close(listening);
    EXPECT_TRUE(lock.IsHeld());
    EXPECT_TRUE(platform::test::MessageBoxLog().empty());
}

TEST_F(DataFolderLock, AHolderWithoutAWindowYetIsSaidToBeStarting)
{
    // A holder still waiting for its store listens on nothing; the copy's pauses pass at once.
    const platform::test::SleepLog pauses;
    EXPECT_FALSE(TakeDataFolder(folder.Path().c_str(), lock, run, &why));
    EXPECT_FALSE(lock.IsHeld());
    const auto boxes = platform::test::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kStillStartingText);
}

} // namespace data_folder_lock_test
