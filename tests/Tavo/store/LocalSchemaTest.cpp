/*
 * Pins the text of the local tables and the way files with older tables are brought in line.
 * LocalSchemaTest works on the fixture's ready file, while LegacyFileTest first lays down old
 * tables through plain SQLite and only then opens and migrates the file through the store. Results
 * are read from sqlite_master and from the rows. A missing column or a differing text width leads
 * to a rebuild that keeps the rows, a surplus column alone does not, and a failed copy leaves the
 * old table in place.
 */
#include <fstream>
#include <sstream>

#include "StoreFixture.h"

namespace
{

// Binary mode keeps line ends as they are for an exact comparison. A file that cannot be opened
// gives empty text, so the comparison fails instead of the read.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using LocalSchemaTest = StoreFixture;

} // namespace

TEST_F(LocalSchemaTest, EveryLocalTableMatchesTheReviewedCreateText)
{
    std::string dump;
    // Ordering by name makes the dump independent of the order of creation. sqlite_sequence is
    // left out because SQLite adds it by itself for AUTOINCREMENT tables.
    for (const auto& row : Raw("select name,sql from sqlite_master where type='table' and "
                               "name<>'sqlite_sequence' order by name"))
        dump += row[0] + "\n" + row[1] + "\n\n";
    const std::string golden = ReadFile(STORE_GOLDEN_DIR "/local_schema.sql");
    // The golden text was read before this write, so a run that changes the file still compares
    // with the old text and fails; the next run compares with the new one.
    if (getenv("STORE_WRITE_GOLDEN") != nullptr)
        std::ofstream(STORE_GOLDEN_DIR "/local_schema.sql", std::ios::binary) << dump;
    EXPECT_EQ(dump, golden);
}

namespace
{

// A file prepared by an older program: the given tables exist before the migration runs.
class LegacyFileTest : public StoreFixture
{
  protected:
    // Left empty so that the fixture does not prepare the file: the old tables must exist before
    // the store first opens it.
    void SetUp() override {}

    // Creates the legacy tables and rows, then opens and migrates the file through the store.
    int MigrateFrom(const std::string& legacySql)
    {
        // The raw connection is closed before the store opens the file, so it holds no lock during
        // the migration. The checks are EXPECTs because gtest's ASSERTs need a function that
        // returns void. The result is 0 when every table was brought in line and 500 when one
        // failed.
        sqlite3* raw = nullptr;
        sqlite3_open(path.c_str(), &raw);
        char* message = nullptr;
        const int rc = sqlite3_exec(raw, legacySql.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << (message != nullptr ? message : "");
        sqlite3_free(message);
        sqlite3_close(raw);
        EXPECT_TRUE(db.Open(path.c_str()));
        return db.MigrateLocalTables();
    }

    std::string TableSql(const std::string& table) const
    {
        return RawValue("select sql from sqlite_master where name='" + table + "'");
    }

    // Lists tables with an underscore directly before a digit: RZ_GOODS_NAME_1 would match,
    // RZ_GOODS_NAME does not. An empty result means a rebuild left no such table behind.
    std::string LeftoverTables() const
    {
        std::string names;
        for (const auto& row : Raw("select name from sqlite_master where type='table' and "
                                   "name glob '*_[0-9]*'"))
            names += row[0] + " ";
        return names;
    }
};

} // namespace

TEST_F(LocalSchemaTest, ASecondStartLeavesEveryTableUntouched)
{
    const auto before = Raw("select name,sql from sqlite_master order by name");
    db.Close();
    ASSERT_TRUE(db.Open(path.c_str()));
    EXPECT_EQ(db.MigrateLocalTables(), 0);
    EXPECT_EQ(Raw("select name,sql from sqlite_master order by name"), before);
}

// The indexes of the waybill tables, as "index on table" lines in name order.
std::string WaybillIndexes(const StoreFixture& file)
{
    std::string indexes;
    // Indexes that SQLite makes itself for unique and primary keys have no sql text and are
    // skipped, which leaves those created by a statement.
    for (const auto& row : file.Raw("select name,tbl_name from sqlite_master where type='index' and "
                                    "tbl_name like 'RZ_SHIPPING_ORDER%' and sql is not null order by name"))
        indexes += row[0] + " on " + row[1] + "\n";
    return indexes;
}

// SQLite compares names by byte, so capitals come before small letters and the FEE line stands
// ahead of the plain by_accept_date one. A new index has to be entered at its place in that order.
constexpr const char kWaybillIndexes[] =
    "RZ_SHIPPING_ORDER_FEE_by_waybill on RZ_SHIPPING_ORDER_FEE\n"
    "RZ_SHIPPING_ORDER_GOODS_LIST_by_waybill on RZ_SHIPPING_ORDER_GOODS_LIST\n"
    "RZ_SHIPPING_ORDER_RECEIPT_by_waybill on RZ_SHIPPING_ORDER_RECEIPT\n"
    "RZ_SHIPPING_ORDER_TALLY_by_keys on RZ_SHIPPING_ORDER_TALLY\n"
    "RZ_SHIPPING_ORDER_by_accept_date on RZ_SHIPPING_ORDER\n"
    "RZ_SHIPPING_ORDER_by_scope on RZ_SHIPPING_ORDER\n";

TEST_F(LocalSchemaTest, TheWaybillTablesAreIndexedForPagingAndJoins)
{
    EXPECT_EQ(WaybillIndexes(*this), kWaybillIndexes);
    // A file of an earlier version, with its tables in line but without the indexes, gets them.
    for (const char* index : {"RZ_SHIPPING_ORDER_by_accept_date", "RZ_SHIPPING_ORDER_FEE_by_waybill"})
        ASSERT_TRUE(db.Execute((std::string("drop index ") + index).c_str()));
    db.Close();
    ASSERT_TRUE(db.Open(path.c_str()));
    // Only indexes are missing and no table needs a rebuild, so the migration has to look at
    // indexes even where the columns already agree.
    EXPECT_EQ(db.MigrateLocalTables(), 0);
    EXPECT_EQ(WaybillIndexes(*this), kWaybillIndexes);
}

TEST_F(LocalSchemaTest, AnUnknownTableIsRefused)
{
    // An unknown name gives -1, distinct from the 500 of a table that is known but could not be
    // migrated.
    EXPECT_EQ(db.SyncLocalTable("NO_SUCH_LOCAL_TABLE", false), -1);
}

TEST_F(LegacyFileTest, AnAddedColumnRebuildsTheTableAndKeepsItsRows)
{
    ASSERT_EQ(MigrateFrom("create table RZ_GOODS_NAME(id integer default 0,department_id integer,"
                          "company_id integer,name varchar(64) default '');"
                          "insert into RZ_GOODS_NAME values(11,3,7,'钢材');"
                          "insert into RZ_GOODS_NAME values(12,3,7,'木材');"),
              0);
    // The two spaces after integer belong to the stored create text, and the search fails with
    // one. The old rows have nothing to copy for this column and take its default of 0.
    EXPECT_NE(TableSql("RZ_GOODS_NAME").find("update_time integer  default 0"), std::string::npos);
    EXPECT_EQ(Raw("select id,department_id,company_id,name,update_time from RZ_GOODS_NAME "
                  "order by id"),
              (std::vector<std::vector<std::string>>{{"11", "3", "7", "钢材", "0"},
                                                     {"12", "3", "7", "木材", "0"}}));
    EXPECT_EQ(LeftoverTables(), "");
}

TEST_F(LegacyFileTest, AWidenedTextColumnRebuildsTheTableAndKeepsItsRows)
{
    // The old widths differ in both directions: name grows from 64 to 128 and value goes from 300
    // to 255. SQLite does not enforce varchar lengths, so the narrower declaration by itself cuts
    // no stored value.
    ASSERT_EQ(MigrateFrom("create table CONFIG(id integer default 0,name varchar(64) default '',"
                          "value varchar(300) default '',dirty bool default 0);"
                          "insert into CONFIG(id,name,value,dirty) values(0,'savepwd','true',1);"),
              0);
    const std::string sql = TableSql("CONFIG");
    EXPECT_NE(sql.find("name varchar(128)"), std::string::npos);
    EXPECT_NE(sql.find("value varchar(255)"), std::string::npos);
    EXPECT_EQ(Raw("select name,value,dirty from CONFIG"),
              (std::vector<std::vector<std::string>>{{"savepwd", "true", "1"}}));
}

TEST_F(LegacyFileTest, AColumnNoLongerDefinedStaysUntilAnotherChangeRebuilds)
{
    ASSERT_EQ(MigrateFrom("create table USER_TAB(id integer default 0,username varchar(16) default '',"
                          "tab_id integer,seq integer default 0,old_flag integer,dirty bool default 0);"
                          "insert into USER_TAB values(1,'li',30,0,9,0);"
                          "create table USER_CONFIG(id integer default 0,username varchar(16),"
                          "name varchar(64),retired text,dirty bool default 0);"
                          "insert into USER_CONFIG values(4,'li','cur_tab','x',0);"),
              0);
    EXPECT_NE(TableSql("USER_TAB").find("old_flag"), std::string::npos);
    // The 9 shows that the value survived along with the column, so the table was left alone and
    // not made anew.
    EXPECT_EQ(RawValue("select old_flag from USER_TAB"), "9");
    // USER_CONFIG lacks its value column: the rebuild drops the retired one and keeps the row.
    EXPECT_EQ(TableSql("USER_CONFIG").find("retired"), std::string::npos);
    EXPECT_EQ(Raw("select id,username,name,value from USER_CONFIG"),
              (std::vector<std::vector<std::string>>{{"4", "li", "cur_tab", ""}}));
}

TEST_F(LegacyFileTest, ARebuildKeepsTheWaybillKeysAndBookkeepingMarks)
{
    // The id must survive because goods lines refer to their waybill by it; a renumbered waybill
    // would lose them or gain another's. The mark is_new is 2 here, so a copy that reduced it to 0
    // or 1 would show.
    ASSERT_EQ(MigrateFrom("create table RZ_SHIPPING_ORDER(id integer PRIMARY KEY AUTOINCREMENT,"
                          "is_dirty bool default 0,is_new bool default 0,number varchar(32),"
                          "dirty bool default 0);"
                          "insert into RZ_SHIPPING_ORDER(id,is_dirty,is_new,number,dirty) "
                          "values(40,1,2,'A-1',1);"),
              0);
    EXPECT_EQ(Raw("select id,is_dirty,is_new,number,dirty,receipt_type from RZ_SHIPPING_ORDER"),
              (std::vector<std::vector<std::string>>{{"40", "1", "2", "A-1", "1", "receipt"}}));
    // The indexes went with the old table and are made again on the rebuilt one.
    EXPECT_EQ(WaybillIndexes(*this), kWaybillIndexes);
    // New waybills continue after the kept ids.
    ASSERT_TRUE(db.Execute("insert into RZ_SHIPPING_ORDER(number) values('A-2')"));
    // AUTOINCREMENT gives an id above the largest one used, and with 40 kept that is 41.
    EXPECT_EQ(RawValue("select id from RZ_SHIPPING_ORDER where number='A-2'"), "41");
}

TEST_F(LegacyFileTest, AMigrationThatFailsHalfWayLeavesTheTableAsItWas)
{
    // Two equal names were allowed before the unique key: copying them into the new table fails.
    const std::string legacy = "create table RZ_ORIGIN_STATION(id integer default 0,company_id integer,"
                               "department_id integer,name varchar(32) default '');"
                               "insert into RZ_ORIGIN_STATION values(1,7,3,'北京');"
                               "insert into RZ_ORIGIN_STATION values(2,7,3,'北京');";
    EXPECT_EQ(MigrateFrom(legacy), 500);
    // SQLite writes the opening CREATE TABLE in capitals whatever the statement used, so this is
    // the legacy definition unchanged.
    EXPECT_EQ(TableSql("RZ_ORIGIN_STATION"),
              "CREATE TABLE RZ_ORIGIN_STATION(id integer default 0,company_id integer,"
              "department_id integer,name varchar(32) default '')");
    EXPECT_EQ(Raw("select id,name from RZ_ORIGIN_STATION order by id"),
              (std::vector<std::vector<std::string>>{{"1", "北京"}, {"2", "北京"}}));
    EXPECT_EQ(LeftoverTables(), "");
    // The failure stays with that table: the others are migrated all the same.
    EXPECT_NE(TableSql("RZ_VIA_STATION"), "<none>");
}

TEST_F(LegacyFileTest, ATableThatCannotBeReadIsNeitherDroppedNorRebuilt)
{
    ASSERT_EQ(MigrateFrom("create table RZ_PACKAGE_NAME(id integer,name varchar(8));"
                          "insert into RZ_PACKAGE_NAME values(5,'木箱');"),
              0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The second connection's exclusive lock makes the store's work on the table fail. That
    // failure must be reported as 500 and not be taken for a missing table, which would invite
    // creating it afresh over the stored row.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(db.SyncLocalTable("RZ_PACKAGE_NAME", false), 500);
    EXPECT_EQ(db.MigrateLocalTables(), 500);
    // The lock has to be released before the rows are read back, or that read would meet it as
    // well.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Raw("select id,name from RZ_PACKAGE_NAME"),
              (std::vector<std::vector<std::string>>{{"5", "木箱"}}));
}
