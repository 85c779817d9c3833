// The import's marks in tavo.db: a row marked before its request leaves stays in doubt until an
// answer settles it, and what was settled holds after the program starts again on the same file.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "Tavo/excel/import/ImportRowLedger.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

using Outcome = CImportRowLedger::Outcome;

TEST(ImportRowLedger, MarksOutliveTheProgramAndOnlyAnAnswerSettlesThem)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open(false));
    const std::string digest = WorkbookFileDigest(store.File("tavo.db").c_str());
    ASSERT_EQ(digest.size(), 32u);
    std::vector<std::string> keys;
    for (size_t record = 1; record <= 4; ++record)
        keys.push_back(ImportRowKey(digest, "temp_s_order|8101|/api/insertRZSOrder|0|7", record));
    {
        CImportRowLedger ledger(theLogisticsDB);
        ASSERT_TRUE(ledger.Open());
        ASSERT_TRUE(ledger.MarkSent({keys[0], keys[1], keys[2]}));
        ASSERT_TRUE(ledger.Accept(keys[0]));
        ASSERT_TRUE(ledger.Forget(keys[2])); // refused: it may go again
    }
    // The program ends and starts again on the same file.
    theLogisticsDB.Close();
    ASSERT_TRUE(store.Open(store.File("tavo.db"), false));
    CImportRowLedger ledger(theLogisticsDB);
    ASSERT_TRUE(ledger.Open());
    const auto outcomes = ledger.Outcomes(keys);
    EXPECT_EQ(outcomes.at(keys[0]), Outcome::Accepted);
    EXPECT_EQ(outcomes.at(keys[1]), Outcome::Unknown);
    EXPECT_EQ(outcomes.at(keys[2]), Outcome::NeverSent);
    EXPECT_EQ(outcomes.at(keys[3]), Outcome::NeverSent);
    // Another import of the same workbook (another kind, template or department) is another row.
    EXPECT_EQ(ledger.Outcomes({ImportRowKey(digest, "rz_order|8131|/api/insertRZOrder|0|7", 1)}).begin()->second,
              Outcome::NeverSent);
}

TEST(ImportRowLedger, AMarkThatCannotBeWrittenLeavesNoMark)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open(false));
    CImportRowLedger ledger(theLogisticsDB);
    ASSERT_TRUE(ledger.Open());
    ASSERT_TRUE(theLogisticsDB.Execute("create trigger refuse_second before insert on IMPORT_ROW_UPLOAD "
                                       "when new.row_key='b' begin select raise(abort, 'disk full'); end"));
    EXPECT_FALSE(ledger.MarkSent({"a", "b"}));
    // All or none: the first row is not left marked either.
    EXPECT_EQ(ledger.Outcomes({"a"}).at("a"), Outcome::NeverSent);
}

TEST(ImportRowLedger, ManyRowsAreLookedUpAtOnce)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open(false));
    CImportRowLedger ledger(theLogisticsDB);
    ASSERT_TRUE(ledger.Open());
    std::vector<std::string> keys;
    for (int i = 0; i < 5000; ++i)
        keys.push_back(ImportRowKey("d", "s", static_cast<size_t>(i)));
    ASSERT_TRUE(ledger.MarkSent(keys));
    for (size_t i = 0; i < keys.size(); i += 2)
        ASSERT_TRUE(ledger.Accept(keys[i]));
    const auto outcomes = ledger.Outcomes(keys);
    ASSERT_EQ(outcomes.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(outcomes.at(keys[i]), i % 2 == 0 ? Outcome::Accepted : Outcome::Unknown) << i;
}

// A batch's answers settle in one commit, each row as the service answered it; a batch that
// cannot be written leaves every one of its rows in doubt.
TEST(ImportRowLedger, ABatchOfAnswersSettlesInOneCommitAllOrNone)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open(false));
    CImportRowLedger ledger(theLogisticsDB);
    ASSERT_TRUE(ledger.Open());
    std::vector<std::string> keys;
    for (int i = 0; i < 50; ++i)
        keys.push_back("row" + std::to_string(i));
    ASSERT_TRUE(ledger.MarkSent(keys));
    std::vector<std::string> accepted(keys.begin(), keys.begin() + 45);
    std::vector<std::string> refused(keys.begin() + 45, keys.end());
    int commits = 0;
    sqlite3_commit_hook(
        theLogisticsDB.GetHandle(),
        [](void* count) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &commits);
    ASSERT_TRUE(ledger.Settle(accepted, refused));
    sqlite3_commit_hook(theLogisticsDB.GetHandle(), nullptr, nullptr);
    EXPECT_EQ(commits, 1);
    const auto outcomes = ledger.Outcomes(keys);
    for (const std::string& key : accepted)
        EXPECT_EQ(outcomes.at(key), Outcome::Accepted) << key;
    for (const std::string& key : refused)
        EXPECT_EQ(outcomes.at(key), Outcome::NeverSent) << key;

    const std::vector<std::string> more = {"more0", "more1", "more2"};
    ASSERT_TRUE(ledger.MarkSent(more));
    ASSERT_TRUE(theLogisticsDB.Execute("create trigger refuse_last before update on IMPORT_ROW_UPLOAD "
                                       "when new.row_key='more2' begin select raise(abort, 'disk full'); end"));
    EXPECT_FALSE(ledger.Settle(more, {}));
    for (const auto& [key, outcome] : ledger.Outcomes(more))
        EXPECT_EQ(outcome, Outcome::Unknown) << key;
}
