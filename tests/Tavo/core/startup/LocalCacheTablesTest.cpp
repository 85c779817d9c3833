// The start-up schema pass of the main dialog over the real local store.

#include "Tavo/core/TavoDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Runs the dialog's static schema pass on a real SQLite file in a temporary directory and reads
// the outcome back with plain SQL. The table definitions and the store are globals shared by all
// tests, so the definitions are reloaded before each test and the store is closed after it. The
// definitions must be loaded before the pass runs, and the store is opened first as well, except
// in the test of a closed store.
class LocalCacheTablesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
    }
    // Runs before the member dir is destroyed, so the database file is closed by then.
    void TearDown() override { theLogisticsDB.Close(); }

    void OpenAndInit()
    {
        ASSERT_TRUE(theLogisticsDB.Open(dir.File("tavo.db").c_str()));
        CTavoDlg::InitLocalDatabase();
    }

    // Gives the first column of each row as text, so a numeric 0 comes back as "0". No rows and a
    // closed store both give an empty list.
    static std::vector<std::string> Column(const char* sql)
    {
        std::vector<std::string> values;
        CSqlStatement statement(theLogisticsDB, CSqlText(sql));
        while (statement.NextRow())
            values.emplace_back(statement.Text(0).GetString());
        return values;
    }

    TempDir dir;
};

TEST_F(LocalCacheTablesTest, AFreshFileReceivesEveryLocalTable)
{
    OpenAndInit();
    // SQLite creates sqlite_sequence by itself once a table uses AUTOINCREMENT, so it is left out
    // of the count.
    const auto tables = Column("select name from sqlite_master where type='table' and "
                               "name<>'sqlite_sequence'");
    EXPECT_EQ(tables.size(), 39u);
    for (const char* table : {"TEMP_USER", "RZ_OPTIONS", "VEHICLE_TYPE", "RZ_SHIPPING_ORDER_GOODS_LIST",
                              "RZ_REGION", "RZ_SHIPPING_ORDER_TALLY"})
        EXPECT_NE(std::find(tables.begin(), tables.end(), table), tables.end()) << table;
}

TEST_F(LocalCacheTablesTest, OfflineTablesGetLocalKeysAndServiceCopiesPlainIds)
{
    OpenAndInit();
    struct Case {
        const char* table;
        bool localKey;
    };
    for (const Case c : {Case{"RZ_SHIPPING_ORDER", true}, Case{"RZ_SHIPPING_ORDER_FEE", true},
                         Case{"RZ_OPTIONS", true}, Case{"RZ_REGION", false}, Case{"RZ_CONSTANT", false}}) {
        // sqlite_master keeps the text of each create statement, so the key kind and the is_new
        // and is_dirty columns can be found by searching it.
        const std::string sql = "select sql from sqlite_master where name='" + std::string(c.table) + "'";
        const auto text = Column(sql.c_str());
        ASSERT_EQ(text.size(), 1u) << c.table;
        EXPECT_EQ(text[0].find("AUTOINCREMENT") != std::string::npos, c.localKey) << c.table;
        EXPECT_EQ(text[0].find("is_new") != std::string::npos, c.localKey) << c.table;
        EXPECT_EQ(text[0].find("is_dirty") != std::string::npos, c.localKey) << c.table;
    }
}

TEST_F(LocalCacheTablesTest, LikeComparesLettersCaseSensitivelyForTheWholeRun)
{
    OpenAndInit();
    // SQLite's LIKE ignores the case of ASCII letters by default and would give 1 here; the 0
    // shows that the pass changed this for the open connection.
    EXPECT_EQ(Column("select 'ABCdef' like 'abc%'"), std::vector<std::string>{"0"});
    EXPECT_EQ(Column("select 'abcdef' like 'abc%'"), std::vector<std::string>{"1"});
}

TEST_F(LocalCacheTablesTest, ASecondStartKeepsEveryRow)
{
    OpenAndInit();
    ASSERT_TRUE(theLogisticsDB.Execute("insert into RZ_REGION(id) values(110000)"));
    theLogisticsDB.Close();
    OpenAndInit();
    // The row written between the two starts is still there, so the pass does not recreate
    // existing tables.
    EXPECT_EQ(Column("select id from RZ_REGION"), std::vector<std::string>{"110000"});
}

TEST_F(LocalCacheTablesTest, AStoreThatCouldNotBeOpenedIsLeftAloneAndStartUpGoesOn)
{
    theLogisticsDB.Close();
    CTavoDlg::InitLocalDatabase();
    EXPECT_FALSE(theLogisticsDB.IsOpen());
    EXPECT_TRUE(Column("select 1").empty());
}

} // namespace
