#pragma once
// A session over a real tavo.db in a fresh folder, the local tables migrated from the
// registry, for company 1001 and working department 7.

#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class SessionFixture : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
    }

    void SetUp() override
    {
        ASSERT_TRUE(store.Open());
        session = std::make_unique<CSession>();
        session->companyId = "1001";
        session->workingDepartmentId = "7";
    }

    void TearDown() override { session.reset(); }

    // A tree read from JSON text.
    static std::unique_ptr<CAPPParamItem> Tree(const std::string& json)
    {
        auto tree = std::make_unique<CAPPParamItem>();
        EXPECT_TRUE(ParseJsonText(tree.get(), json.c_str(), static_cast<int>(json.size()))) << json;
        return tree;
    }

    // Rows of a statement, each column as text.
    static std::vector<std::vector<std::string>> Rows(const std::string& sql, int columns)
    {
        std::vector<std::vector<std::string>> rows;
        (void)theLogisticsDB.ReadRows(CSqlText(sql), [&](CSqlStatement& statement) {
            std::vector<std::string> row;
            for (int i = 0; i < columns; ++i)
                row.push_back(statement.Text(i).str());
            rows.push_back(row);
        });
        return rows;
    }

    ProgramStoreScope store;
    std::unique_ptr<CSession> session;
};
