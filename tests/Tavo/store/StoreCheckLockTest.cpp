// A store that fails its check is set aside with its journal, unless another process holds it
// under SQLite's locks: then the file and the journal that process may be writing stay put.

#include "Tavo/store/StoreCheck.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace store_check_lock_test
{

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A process holding the store as an SQLite writer does while it writes its journal (its shared
// and reserved locks), until it is killed.
class LockHolder
{
  public:
    explicit LockHolder(const std::string& path)
    {
        int taken[2] = {-1, -1};
        if (pipe(taken) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            const int fd = open(path.c_str(), O_RDWR);
            struct flock shared {
            };
            shared.l_type = F_RDLCK;
            shared.l_whence = SEEK_SET;
            shared.l_start = 0x40000002;
            shared.l_len = 510;
            struct flock reserved {
            };
            reserved.l_type = F_WRLCK;
            reserved.l_whence = SEEK_SET;
            reserved.l_start = 0x40000001;
            reserved.l_len = 1;
            const char word =
                fd >= 0 && fcntl(fd, F_SETLK, &shared) == 0 && fcntl(fd, F_SETLK, &reserved) == 0 ? 'T' : 'F';
            (void)!write(taken[1], &word, 1);
            for (;;)
                pause();
        }
        close(taken[1]);
        char word = 0;
        m_holds = m_pid > 0 && read(taken[0], &word, 1) == 1 && word == 'T';
        close(taken[0]);
    }
    ~LockHolder() { End(); }
    [[nodiscard]] bool Holds() const { return m_holds; }
    void End()
    {
        if (m_pid <= 0)
            return;
        (void)kill(m_pid, SIGKILL);
        (void)waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

  private:
    pid_t m_pid = 0;
    bool m_holds = false;
};

TEST(StoreCheckLock, ADamagedStoreAnotherProcessHoldsStaysWithItsJournalUntilItIsLetGo)
{
    TempDir folder;
    const std::string store = folder.File("tavo.db");
    // No database: SQLite's own word of damage.
    WriteFile(store, std::string(4096, 'x'));
    // The journal as a writer has just made it, before its first page.
    WriteFile(store + "-journal", "");
    LockHolder holder(store);
    ASSERT_TRUE(holder.Holds());

    const StoreCheckResult held = CheckStoreFile(store.c_str());
    EXPECT_FALSE(held.setAside);
    EXPECT_FALSE(held.fault.empty());
    EXPECT_TRUE(std::filesystem::exists(store));
    EXPECT_TRUE(std::filesystem::exists(store + "-journal"));

    holder.End();
    const StoreCheckResult alone = CheckStoreFile(store.c_str());
    ASSERT_TRUE(alone.setAside);
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_FALSE(std::filesystem::exists(store + "-journal"));
    EXPECT_TRUE(std::filesystem::exists(alone.setAsidePath.GetString()));
    EXPECT_TRUE(std::filesystem::exists(std::string(alone.setAsidePath.GetString()) + "-journal"));
}

} // namespace store_check_lock_test
