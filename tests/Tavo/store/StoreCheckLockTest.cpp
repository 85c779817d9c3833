// A store that fails its check is set aside with its journal, unless another process holds it
// under SQLite's locks: then the file and the journal that process may be writing stay put.

#include "Tavo/store/StoreCheck.h"
#include "tests/Tavo/store/BusyWaitWatch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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

// A store whose last page, a page of its one table's rows, is noise: the quick check finds it,
// while a writer can still take the file's lock (it reads the first page only).
void WriteStoreWithASpoiledTablePage(const std::string& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "pragma page_size=1024; create table t(x);"
                           "with recursive n(i) as (select 1 union all select i+1 from n where i<200)"
                           " insert into t select randomblob(100) from n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const auto size = std::filesystem::file_size(path);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(size - 1024));
    file << std::string(1024, 'x');
}

TEST(StoreCheckLock, AStoreBusyPastTheFirstPauseIsWaitedForAndChecked)
{
    TempDir folder;
    const std::string store = folder.File("tavo.db");
    WriteStoreWithASpoiledTablePage(store);
    // Another connection's write holds the file when the check begins, and ends only after the
    // check has paused twice for it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    int pauses = 0;
    const BusyPauses waits([&](long long) {
        if (++pauses == 2)
            (void)sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
    });
    const StoreCheckResult checked = CheckStoreFile(store.c_str());
    (void)sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_GE(pauses, 2);
    // Waited for, the damage was found and the file set aside; given up, it would stay in use.
    EXPECT_TRUE(checked.setAside) << checked.fault;
    EXPECT_FALSE(std::filesystem::exists(store));
}

} // namespace store_check_lock_test
