/*
 * Exercises the SQLite connection class on real files: opening, running statements, transactions,
 * waiting for a lock, the gbk_contains function and statements kept for reuse. What was written is
 * mostly counted through a second connection, which sees only committed data. The lock tests also
 * use a raw sqlite3 connection that holds the file while the tested one tries to write. In the
 * statement tests a statement goes from AcquireStatement through its rows to ReleaseStatement, and
 * only then may the next caller be given the same one.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <thread>

#include "Tavo/store/SQLite.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/system/SysTime.h"
#include "tests/Tavo/store/BusyWaitWatch.h"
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
    // -1 stays when the table is missing or cannot be read, so an expected 0 also proves that the
    // table exists.
    int count = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int(stmt, 0);
    // The statement has to go first, since sqlite3_close refuses a connection that still has one.
    // Finalizing a null pointer does nothing, so a failed prepare needs no branch.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

class SQLiteTest : public ::testing::Test
{
  protected:
    // Members are built in this order, so dir must stand before path, whose initializer uses it.
    // They are destroyed in reverse, db before dir.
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
    // SQLite creates a missing file but not missing folders, so this open has to fail.
    EXPECT_FALSE(db.Open(dir.File("missing/folder/tavo.db").c_str()));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.GetLastErrorText().IsEmpty());
}

TEST_F(SQLiteTest, OpeningASecondFileClosesTheFirst)
{
    ASSERT_TRUE(db.Exec("create table first_only(a)"));
    const std::string second = dir.File("other.db");
    ASSERT_TRUE(db.Open(second.c_str()));
    // The table exists only in the first file, so the insert fails once the second is open.
    EXPECT_FALSE(db.Exec("insert into first_only values(1)"));
    ASSERT_TRUE(db.Exec("create table t(a); insert into t values(1)"));
    EXPECT_EQ(CountRowsOnDisk(second, "t"), 1);
    EXPECT_EQ(CountRowsOnDisk(path, "first_only"), 0);
}

TEST_F(SQLiteTest, SeveralStatementsRunInOrderAndStopAtTheFirstFailure)
{
    // No transaction is open, so what ran before the failure stays: the table and row 1. The last
    // insert never runs, which is why the count is 1 and not 2.
    EXPECT_FALSE(db.Exec("create table t(a); insert into t values(1); insert into nowhere values(2);"
                         " insert into t values(3)"));
    EXPECT_EQ(CountRowsOnDisk(path, "t"), 1);
}

TEST_F(SQLiteTest, FailedExecLeavesTheLastErrorButFailedCommitReplacesIt)
{
    EXPECT_FALSE(db.Exec("insert into nowhere values(1)"));
    // A failed Exec does not record its message, while the failed Commit after it does.
    EXPECT_TRUE(db.GetLastErrorText().IsEmpty());
    EXPECT_FALSE(db.Commit());
    EXPECT_NE(db.GetLastErrorText().Find("no transaction"), -1);
}

TEST_F(SQLiteTest, NestedBeginFailsAndRollbackUndoes)
{
    ASSERT_TRUE(db.Exec("create table t(a)"));
    ASSERT_TRUE(db.BeginExclusive());
    EXPECT_TRUE(db.InTransaction());
    // SQLite does not nest BEGIN. The refused second call leaves the first transaction open, so
    // the insert and the rollback below still belong to it.
    EXPECT_FALSE(db.BeginExclusive());
    ASSERT_TRUE(db.Exec("insert into t values(1)"));
    ASSERT_TRUE(db.Rollback());
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(CountRowsOnDisk(path, "t"), 0);
}

TEST_F(SQLiteTest, ExecEitherRunsTheSecondOnlyWhenTheFirstFails)
{
    ASSERT_TRUE(db.Exec("create table t(a)"));
    // The first call adds only 1 and the second falls back to adding 3. In the third both
    // statements fail, so two rows are stored in all.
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
    // The watch starts only when the other connection already holds the lock, so the pauses it
    // sees belong to the write below.
    BusyWaitWatch watch;
    // The other connection lets go once the writer is seen waiting for it.
    std::thread releaser([other, &watch] {
        EXPECT_TRUE(watch.WaitForFirstPause());
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    // This call blocks while the lock is held and succeeds only after the releaser thread has
    // committed.
    EXPECT_TRUE(db.Exec("insert into t values(1)"));
    watch.WriterFinished();
    // The thread uses both other and watch, so it must end before the connection is closed.
    releaser.join();
    sqlite3_close(other);
    // At least one pause shows that the writer really met the lock and did not simply run after it
    // was released.
    EXPECT_GE(watch.Pauses(), 1);
    EXPECT_EQ(CountRowsOnDisk(path, "t"), 1);
}

TEST_F(SQLiteTest, ALockHeldLongerThanTheWaitFailsTheWriteInsteadOfHanging)
{
    ASSERT_TRUE(db.Exec("create table t(a)"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Nobody lets go of the lock here, so the write must give up by itself and return false.
    EXPECT_FALSE(db.Exec("insert into t values(1)"));
    EXPECT_FALSE(db.BeginExclusive());
    // The message comes from the failed BeginExclusive, as a failed Exec leaves none.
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
        // The outer transaction is already open, so this unit becomes a savepoint in it. Leaving
        // the block without Commit undoes row 2 but keeps row 1.
        CStoreTransaction inner(db);
        ASSERT_TRUE(inner.IsOpen());
        ASSERT_TRUE(db.Exec("insert into t values(2)"));
    } // not committed: only the inner row goes
    {
        CStoreTransaction inner(db);
        ASSERT_TRUE(db.Exec("insert into t values(3)"));
        EXPECT_TRUE(inner.Commit());
    }
    // Committing the inner unit does not end the outer transaction; its rows reach the file with
    // the Commit below. Rows 1 and 3 remain.
    EXPECT_TRUE(db.InTransaction());
    ASSERT_TRUE(db.Commit());
    EXPECT_EQ(CountRowsOnDisk(path, "t"), 2);
}

// The savepoints are statements of the connection: each file the object opens gets its own,
// so units keep committing and undoing on the file open now, not on one closed before.
TEST_F(SQLiteTest, UnitsWorkOnEachFileTheConnectionOpensInTurn)
{
    const std::string second = dir.File("second.db");
    // The first file comes round again as the third, so a return to a file used earlier is covered
    // too.
    for (const std::string& file : {path, second, path}) {
        ASSERT_TRUE(db.Open(file.c_str())) << file;
        ASSERT_TRUE(db.Exec("create table if not exists t(a)"));
        // The third round finds the row left by the first; without this delete the count would be
        // 2.
        ASSERT_TRUE(db.Exec("delete from t"));
        ASSERT_TRUE(db.BeginExclusive());
        {
            CStoreTransaction undone(db);
            ASSERT_TRUE(undone.IsOpen()) << file;
            ASSERT_TRUE(db.Exec("insert into t values(1)"));
        }
        {
            CStoreTransaction kept(db);
            ASSERT_TRUE(db.Exec("insert into t values(2)"));
            EXPECT_TRUE(kept.Commit()) << file;
        }
        ASSERT_TRUE(db.Commit());
        EXPECT_EQ(CountRowsOnDisk(file, "t"), 1) << file;
    }
    // The last round worked on the first file again, so the second must still hold just its own
    // row.
    EXPECT_EQ(CountRowsOnDisk(second, "t"), 1);
}

TEST_F(SQLiteTest, UnitOfWorkThatCannotBeginReportsItAndWritesNothing)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The table is created before BEGIN EXCLUSIVE and is thus already committed; the lock then
    // stays held while the unit below tries to begin.
    ASSERT_EQ(sqlite3_exec(other, "create table t(a); BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    CStoreTransaction unit(db);
    EXPECT_FALSE(unit.IsOpen());
    // Commit on a unit that never opened reports failure, so a caller who checks only Commit still
    // learns that nothing was saved.
    EXPECT_FALSE(unit.Commit());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST(GbkContains, MatchesWholeCharactersOnly)
{
    struct Case {
        std::string text;
        std::string part;
        bool fold;
        bool contains;
    };
    // Folding applies to single-byte letters only: "ABC" holds "abc" with fold on, but a trail
    // byte 41 does not match 61. The strings given with a length carry a zero byte, which must be
    // compared like any other.
    const Case cases[] = {
        {"上海市", "海", false, true},
        {"成县", "上", false, false},               // b3c9 cfd8 holds c9cf across the characters
        {"\x95\x5C\xB1\x5C", "\x5C", false, false}, // a trail byte is no backslash
        {"a\\b", "\\", false, true},
        {"\x81\x41", "\x81\x61", true, false}, // trail bytes are not folded
        {"ABC", "abc", true, true},
        {"ABC", "abc", false, false},
        {"50%_off", "%_", false, true}, // no wildcards
        {"50%_off", "5_", false, false},
        {std::string("a\0b", 3), std::string("\0b", 2), false, true},
        {"x\x81", "\x81", false, true}, // a lead byte at the end stands alone
        {"上海", "", false, true},
        {"", "上", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContainsGbkText(c.text, c.part, c.fold), c.contains) << c.text << " / " << c.part;
}

TEST_F(SQLiteTest, EveryConnectionOffersTheGbkContainsFunction)
{
    ASSERT_TRUE(db.Exec("create table t(id integer, name text);"
                        "insert into t values(1,'成县'),(2,'上海'),(3,NULL),(4,'ABC')"));
    // Joins the ids of the matching rows into one string, so "124" means rows 1, 2 and 4.
    const auto ids = [&](const char* where) {
        std::string found;
        sqlite3_stmt* stmt =
            db.AcquireStatement(std::string("select id from t where ") + where + " order by id");
        while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW)
            found += std::to_string(sqlite3_column_int(stmt, 0));
        db.ReleaseStatement(stmt);
        return found;
    };
    EXPECT_EQ(ids("gbk_contains(name,'上',0)"), "2");
    EXPECT_EQ(ids("gbk_contains(name,'b',1)"), "4");
    // An empty part is found in each name except the NULL one, so row 3 is left out.
    EXPECT_EQ(ids("gbk_contains(name,'',0)"), "124");
    EXPECT_EQ(ids("gbk_contains(name,NULL,0)"), "");
    // A second file opened on the same object has it too.
    ASSERT_TRUE(db.Open(dir.File("other.db").c_str()));
    ASSERT_TRUE(db.Exec("create table t(id integer, name text); insert into t values(7,'上')"));
    EXPECT_EQ(ids("gbk_contains(name,'上',0)"), "7");
}

TEST_F(SQLiteTest, AStatementRunInsideTheRowsOfTheSameTextGetsItsOwnAndBothAreKeptApart)
{
    ASSERT_TRUE(db.Exec("create table t(a); insert into t values(1); insert into t values(2)"));
    const std::string text = "select a from t where a>=? order by a";
    sqlite3_stmt* outer = db.AcquireStatement(text);
    ASSERT_NE(outer, nullptr);
    // The outer run starts at 1 and the inner one at 2. If they shared one statement, the second
    // binding would disturb the rows still being read.
    sqlite3_bind_int(outer, 1, 1);
    ASSERT_EQ(sqlite3_step(outer), SQLITE_ROW);
    // The same text again while the first is mid-rows: a second statement, its rows its own.
    sqlite3_stmt* inner = db.AcquireStatement(text);
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner, outer);
    sqlite3_bind_int(inner, 1, 2);
    ASSERT_EQ(sqlite3_step(inner), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(inner, 0), 2);
    db.ReleaseStatement(inner);
    ASSERT_EQ(sqlite3_step(outer), SQLITE_ROW);
    // The outer run goes on to its second row, untouched by the release of the inner statement.
    EXPECT_EQ(sqlite3_column_int(outer, 0), 2);
    db.ReleaseStatement(outer);
    // The kept one comes back reset and unbound for the next caller; handed back out of order
    // as well, each goes to the right place.
    sqlite3_stmt* again = db.AcquireStatement(text);
    // After both were handed back, the outer statement is the one kept for this text.
    EXPECT_EQ(again, outer);
    EXPECT_EQ(sqlite3_bind_parameter_count(again), 1);
    EXPECT_EQ(sqlite3_step(again), SQLITE_DONE); // NULL bound: no row
    sqlite3_stmt* other = db.AcquireStatement("select count(*) from t");
    // The statement taken first is handed back first here, while the other is still out. The
    // lookups below show that each is found again under its own text.
    db.ReleaseStatement(again);
    db.ReleaseStatement(other);
    EXPECT_EQ(db.AcquireStatement(text), outer);
    db.ReleaseStatement(outer);
    EXPECT_EQ(db.AcquireStatement("select count(*) from t"), other);
    db.ReleaseStatement(other);
}

TEST_F(SQLiteTest, ASiteNeverHandsOutAStatementInUseOrOneOfAnotherConnection)
{
    ASSERT_TRUE(db.Exec("create table t(a); insert into t values(1); insert into t values(2)"));
    // The site carries the SQL text and is handed to AcquireStatement in its place, so a call
    // place can get its statement back without giving the text again.
    CStatementSite site("select a from t order by a");
    sqlite3_stmt* outer = db.AcquireStatement(site);
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(sqlite3_step(outer), SQLITE_ROW);
    // Run again inside its own rows: a statement of its own, leaving the outer one's place.
    sqlite3_stmt* inner = db.AcquireStatement(site);
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner, outer);
    ASSERT_EQ(sqlite3_step(inner), SQLITE_ROW);
    // The inner run starts at row 1 although the outer one already stands there, so the two do not
    // share a position.
    EXPECT_EQ(sqlite3_column_int(inner, 0), 1);
    db.ReleaseStatement(inner);
    ASSERT_EQ(sqlite3_step(outer), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(outer, 0), 2);
    db.ReleaseStatement(outer);
    EXPECT_EQ(db.AcquireStatement(site), outer);
    db.ReleaseStatement(outer);

    // The same site on a second connection object, then on another file opened on the first:
    // each time the rows of the connection asked.
    CSQLite second;
    ASSERT_TRUE(second.Open(dir.File("second.db").c_str()));
    ASSERT_TRUE(second.Exec("create table t(a); insert into t values(8)"));
    ASSERT_TRUE(db.Open(dir.File("other.db").c_str()));
    ASSERT_TRUE(db.Exec("create table t(a); insert into t values(9)"));
    // Returns the first value the site's query gives on the connection passed in, or -1 if there
    // is no statement or no row.
    const auto first = [&](CSQLite& connection) {
        sqlite3_stmt* stmt = connection.AcquireStatement(site);
        const int value =
            stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        connection.ReleaseStatement(stmt);
        return value;
    };
    EXPECT_EQ(first(second), 8);
    EXPECT_EQ(first(db), 9);
    // Asking the second connection once more after db shows that the site does not stay with
    // whichever connection used it last.
    EXPECT_EQ(first(second), 8);
    db.Close();
    // Once closed, the connection gives no statement even for a site it served before.
    EXPECT_EQ(db.AcquireStatement(site), nullptr);
}

TEST_F(SQLiteTest, ParametersARunLeavesUnboundReadNullNotTheLastRunsValues)
{
    // Runs the text once and writes its columns out as text, with "null;" for a NULL. The
    // statement is given up when the lambda returns, so the next run of the same text can get it
    // again.
    const auto row = [&](const CSqlText& sql) {
        CSqlStatement stmt(db, sql);
        std::string values;
        if (stmt.NextRow()) {
            for (int i = 0; i < stmt.ColumnCount(); ++i)
                values += stmt.IsNull(i) ? std::string("null;") : stmt.Text(i).str() + ";";
        }
        return values;
    };
    // Three runs of one text "select ?,?": the middle one writes its second "?" in itself.
    EXPECT_EQ(row(CSqlText("select ").BindInt(5).Add(",").BindText("x")), "5;x;");
    // The hand-written "?" has no value of its own. Had the binding of the run before stayed, this
    // would read "6;x;".
    EXPECT_EQ(row(CSqlText("select ").BindInt(6).Add(",?")), "6;null;");
    EXPECT_EQ(row(CSqlText("select ").BindInt(7).Add(",").BindText("y")), "7;y;");
    EXPECT_EQ(row(CSqlText("select ").BindInt(8).Add(",?")), "8;null;");
}

TEST_F(SQLiteTest, AKeptStatementDoesNotHoldOnToALargeBoundText)
{
    const std::string big(1 << 20, 'x');
    const auto length = [&](const std::string& text) {
        CSqlStatement stmt(db, CSqlText("select length(").BindText(text).Add(")"));
        return stmt.NextRow() ? stmt.Int64(0) : -1;
    };
    // The short run comes first so that the memory for preparing the statement is already counted
    // in "before".
    ASSERT_EQ(length("abc"), 3); // the statement is now kept
    const sqlite3_int64 before = sqlite3_memory_used();
    ASSERT_EQ(length(big), 1 << 20);
    // The text is 1048576 bytes and the allowed rise is under 65536, so a kept statement still
    // holding a copy of the text would fail here.
    EXPECT_LT(sqlite3_memory_used() - before, 1 << 16);
}
