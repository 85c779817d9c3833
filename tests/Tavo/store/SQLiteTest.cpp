#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

#include "Tavo/store/SQLite.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/SysTime.h"
#include "tests/support/TempDir.h"

namespace
{

// Counts the rows of a table through a second, independent connection.
int CountRowsOnDisk(const std::string& path, const char* table)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    const std::string sql = std::string("select count(*) from ") + table;
    int count = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

class SQLiteTest : public ::testing::Test
{
  protected:
    TempDir dir;
    CSQLite db;
    std::string path = dir.File("tavo.db");

    void SetUp() override { ASSERT_TRUE(db.Open(path.c_str())); }
};

} // namespace

TEST(SQLiteClosed, EveryOperationFailsWithoutAConnection)
{
    CSQLite db;
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.Exec("create table t(a)"));
    EXPECT_FALSE(db.BeginExclusive());
    EXPECT_FALSE(db.Commit());
    EXPECT_FALSE(db.Rollback());
    EXPECT_TRUE(db.GetLastErrorText().IsEmpty());
}

TEST(SQLiteClosed, FailedOpenKeepsTheMessageAndLeavesNoConnection)
{
    TempDir dir;
    CSQLite db;
    EXPECT_FALSE(db.Open(dir.File("missing/folder/tavo.db").c_str()));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.GetLastErrorText().IsEmpty());
}

TEST_F(SQLiteTest, OpeningASecondFileClosesTheFirst)
{
    ASSERT_TRUE(db.Exec("create table first_only(a)"));
    const std::string second = dir.File("other.db");
    ASSERT_TRUE(db.Open(second.c_str()));
    EXPECT_FALSE(db.Exec("insert into first_only values(1)"));
    ASSERT_TRUE(db.Exec("create table t(a); insert into t values(1)"));
    EXPECT_EQ(CountRowsOnDisk(second, "t"), 1);
    EXPECT_EQ(CountRowsOnDisk(path, "first_only"), 0);
}

TEST_F(SQLiteTest, SeveralStatementsRunInOrderAndStopAtTheFirstFailure)
{
    EXPECT_FALSE(db.Exec("create table t(a); insert into t values(1); insert into nowhere values(2);"
                         " insert into t values(3)"));
    EXPECT_EQ(CountRowsOnDisk(path, "t"), 1);
}

TEST_F(SQLiteTest, FailedExecLeavesTheLastErrorButFailedCommitReplacesIt)
{
    EXPECT_FALSE(db.Exec("insert into nowhere values(1)"));
    EXPECT_TRUE(db.GetLastErrorText().IsEmpty());
    EXPECT_FALSE(db.Commit());
    EXPECT_NE(db.GetLastErrorText().Find("no transaction"), -1);
}

TEST_F(SQLiteTest, NestedBeginFailsAndRollbackUndoes)
{
    ASSERT_TRUE(db.Exec("create table t(a)"));
    ASSERT_TRUE(db.BeginExclusive());
    EXPECT_TRUE(db.InTransaction());
    EXPECT_FALSE(db.BeginExclusive());
    ASSERT_TRUE(db.Exec("insert into t values(1)"));
    ASSERT_TRUE(db.Rollback());
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(CountRowsOnDisk(path, "t"), 0);
}

TEST_F(SQLiteTest, ExecEitherRunsTheSecondOnlyWhenTheFirstFails)
{
    ASSERT_TRUE(db.Exec("create table t(a)"));
    EXPECT_TRUE(db.ExecEither("insert into t values(1)", "insert into t values(2)"));
    EXPECT_TRUE(db.ExecEither("insert into nowhere values(1)", "insert into t values(3)"));
    EXPECT_FALSE(db.ExecEither("insert into nowhere values(1)", "insert into nowhere values(2)"));
    EXPECT_EQ(CountRowsOnDisk(path, "t"), 2);
}

TEST_F(SQLiteTest, AWriterWaitsForASecondConnectionThatHoldsTheLock)
{
    ASSERT_TRUE(db.Exec("create table t(a)"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread releaser([other] {
        Sleep(200);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    const ULONGLONG start = GetTickCount64();
    EXPECT_TRUE(db.Exec("insert into t values(1)"));
    const ULONGLONG waited = GetTickCount64() - start;
    releaser.join();
    sqlite3_close(other);
    EXPECT_GE(waited, 150u);
    EXPECT_EQ(CountRowsOnDisk(path, "t"), 1);
}

TEST_F(SQLiteTest, ALockHeldLongerThanTheWaitFailsTheWriteInsteadOfHanging)
{
    ASSERT_TRUE(db.Exec("create table t(a)"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(db.Exec("insert into t values(1)"));
    EXPECT_FALSE(db.BeginExclusive());
    EXPECT_NE(db.GetLastErrorText().Find("locked"), -1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(SQLiteTest, UnitOfWorkNestsAsASavepointInsideAnOpenTransaction)
{
    ASSERT_TRUE(db.Exec("create table t(a)"));
    ASSERT_TRUE(db.BeginExclusive());
    ASSERT_TRUE(db.Exec("insert into t values(1)"));
    {
        CStoreTransaction inner(db);
        ASSERT_TRUE(inner.IsOpen());
        ASSERT_TRUE(db.Exec("insert into t values(2)"));
    } // not committed: only the inner row goes
    {
        CStoreTransaction inner(db);
        ASSERT_TRUE(db.Exec("insert into t values(3)"));
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(db.InTransaction());
    ASSERT_TRUE(db.Commit());
    EXPECT_EQ(CountRowsOnDisk(path, "t"), 2);
}

TEST_F(SQLiteTest, UnitOfWorkThatCannotBeginReportsItAndWritesNothing)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "create table t(a); BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    CStoreTransaction unit(db);
    EXPECT_FALSE(unit.IsOpen());
    EXPECT_FALSE(unit.Commit());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
