// A damaged store is read before it is moved aside, and moved with the files SQLite keeps beside
// it as they were: a start that ends while reading it leaves it where it was, and a store in
// write-ahead-log mode keeps its log and the log's index byte for byte, what they hold read all
// the same.

#include "Tavo/store/StoreCheck.h"
#include "Tavo/store/StoreSalvage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TAVO_LIMITS_ADDRESS_SPACE 0
#else
#define TAVO_LIMITS_ADDRESS_SPACE 1
#endif

namespace store_set_aside_test
{

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Exec(sqlite3* db, const std::string& sql)
{
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// The files beside the store whose names say they were set aside.
std::set<std::string> SetAside(const TempDir& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().rfind("tavo.db.damaged-", 0) == 0)
            names.insert(entry.path().filename().string());
    return names;
}

// A store in write-ahead-log mode whose table NOTE (its pages in the file) has one page
// overwritten, and whose table LATE has rows only its log holds, as a program that ended
// without closing leaves them.
void MakeDamagedLoggedStore(const std::string& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    Exec(db, "pragma page_size=1024");
    Exec(db, "pragma journal_mode=wal");
    Exec(db, "create table NOTE(id integer primary key, body text)");
    Exec(db, "create table LATE(id integer primary key, body text, n integer)");
    Exec(db, "begin");
    for (int id = 1; id <= 200; ++id)
        Exec(db, "insert into NOTE(body) values('" + std::string(60, 'n') + std::to_string(id) + "')");
    Exec(db, "commit");
    Exec(db, "pragma wal_checkpoint(truncate)");
    Exec(db, "pragma wal_autocheckpoint=0");
    for (int id = 1; id <= 30; ++id)
        Exec(db,
             "insert into LATE(body,n) values('late " + std::to_string(id) + "'," + std::to_string(id) + ")");
    int kept = 0;
    ASSERT_EQ(sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, &kept), SQLITE_OK);
    ASSERT_EQ(kept, 1);
    sqlite3_close(db);
    // A leaf of NOTE in the file overwritten: the log does not hold it again.
    std::string bytes = ReadBytes(path);
    const size_t leaf = bytes.size() / 1024 - 1;
    for (size_t b = 0; b < 1024; ++b)
        bytes[(leaf - 1) * 1024 + b] = static_cast<char>(b * 7 + 3);
    WriteBytes(path, bytes);
}

// Shown on the log's own rows: what the reading handed over of LATE, by id.
std::map<long long, std::string> LateRows(const CStoreSalvage& reading)
{
    std::map<long long, std::string> rows;
    reading.ReadRows("LATE", {{"NOTE", 2}, {"LATE", 3}}, [&rows](const SalvagedRow& row) {
        if (row.values.size() == 3)
            rows[row.rowid] = row.values[1].bytes;
    });
    return rows;
}

// The log's index may be gone as well (the files copied without it): the file and the log are set
// aside as they were all the same, and the log is read.
TEST(StoreSetAside, AStoreWithAWriteAheadLogIsSetAsideWithItsLogAndIndexAsTheyWereAndTheLogIsRead)
{
    for (const bool withIndex : {true, false}) {
        SCOPED_TRACE(withIndex ? "with the log's index" : "without the log's index");
        TempDir folder;
        const std::string store = folder.File("tavo.db");
        ASSERT_NO_FATAL_FAILURE(MakeDamagedLoggedStore(store));
        if (!withIndex) {
            ASSERT_TRUE(std::filesystem::remove(store + "-shm"));
        }
        std::map<std::string, std::string> before;
        for (const char* suffix : {"", "-wal", "-shm"})
            if (std::filesystem::exists(store + suffix))
                before[suffix] = ReadBytes(store + suffix);
        ASSERT_EQ(before.size(), withIndex ? 3u : 2u);
        ASSERT_FALSE(before["-wal"].empty());

        StoreCheckResult check = CheckStoreFile(store.c_str());
        ASSERT_TRUE(check.setAside) << check.fault;
        const std::string aside = check.setAsidePath.GetString();
        const std::string asideName = std::filesystem::path(aside).filename().string();
        const std::set<std::string> names = SetAside(folder);
        for (const auto& [suffix, bytes] : before) {
            SCOPED_TRACE(suffix);
            EXPECT_EQ(names.count(asideName + suffix), 1u);
            EXPECT_FALSE(std::filesystem::exists(store + suffix));
            EXPECT_TRUE(ReadBytes(aside + suffix) == bytes);
        }
        // The rows only the log held came with the reading.
        ASSERT_NE(check.damagedStore, nullptr);
        const std::map<long long, std::string> late = LateRows(*check.damagedStore);
        ASSERT_EQ(late.size(), 30u);
        for (const auto& [id, body] : late)
            EXPECT_EQ(body, "late " + std::to_string(id));
    }
}

// The start ends for want of memory while it reads a damaged store (as a reader that followed
// damaged pages without end did): the store is where it was, nothing set aside.
TEST(StoreSetAside, AStartThatEndsWhileReadingADamagedStoreLeavesItWhereItWas)
{
#if !TAVO_LIMITS_ADDRESS_SPACE
    GTEST_SKIP() << "the sanitizers reserve address space of their own";
#else
    TempDir folder;
    const std::string store = folder.File("tavo.db");
    // No database (SQLite's word of damage), and larger than the memory the start is left.
    constexpr off_t kStoreBytes = off_t{256} << 20;
    WriteBytes(store, std::string(4096, 'x'));
    ASSERT_EQ(truncate(store.c_str(), kStoreBytes), 0);
    const pid_t start = fork();
    ASSERT_GE(start, 0);
    if (start == 0) {
        // What the process holds now, and a little more: not the store's size.
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{64} << 20);
        const rlimit memory{limit, limit};
        if (setrlimit(RLIMIT_AS, &memory) != 0)
            _exit(3);
        // The start ends where it runs out, as the program does: nothing after it runs.
        try {
            (void)CheckStoreFile(store.c_str());
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(start, &status, 0), start);
    // The start ran out of memory in its check.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_TRUE(std::filesystem::exists(store));
    EXPECT_EQ(std::filesystem::file_size(store), static_cast<uintmax_t>(kStoreBytes));
    EXPECT_TRUE(SetAside(folder).empty());
#endif
}

} // namespace store_set_aside_test
