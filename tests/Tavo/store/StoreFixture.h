#pragma once
// A real tavo.db in a fresh folder, migrated from the registry's local-table definitions,
// with the store scoped to company 7, department 3.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

class StoreFixture : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
    }

    void SetUp() override
    {
        ASSERT_TRUE(db.Open(path.c_str()));
        ASSERT_EQ(db.MigrateLocalTables(), 0);
        db.SetCompanyId("7");
        db.SetDepartmentId("3");
    }

  public:
    // Runs SQL on a second connection to the same file, as a check that bypasses the store.
    std::vector<std::vector<std::string>> Raw(const std::string& sql) const
    {
        std::vector<std::vector<std::string>> rows;
        sqlite3* other = nullptr;
        sqlite3_open(path.c_str(), &other);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(other, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                    row.emplace_back(text != nullptr ? std::string(text, sqlite3_column_bytes(stmt, i))
                                                     : std::string("<null>"));
                }
                rows.push_back(std::move(row));
            }
        } else {
            rows.push_back({std::string("<error> ") + sqlite3_errmsg(other)});
        }
        sqlite3_finalize(stmt);
        sqlite3_close(other);
        return rows;
    }

    // The single value of a one-row, one-column query.
    std::string RawValue(const std::string& sql) const
    {
        const auto rows = Raw(sql);
        return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0] : std::string("<none>");
    }

  protected:
    TempDir dir;
    std::string path = dir.File("tavo.db");
    CLogisticsDB db;
};

// The store fixture with the program's log in the same folder, for tests of what is logged.
class StoreLogFixture : public StoreFixture
{
  protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ASSERT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);
    }
    void TearDown() override { theLog.Close(); }

    std::string LogText() const
    {
        std::ifstream in(dir.File("tavo.log"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};
