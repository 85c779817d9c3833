// The import's marks in tavo.db: a row marked before its request leaves stays in doubt until an
// answer settles it, and what was settled holds after the program starts again on the same file.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tavo/excel/import/ImportRowLedger.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

using Outcome = CImportRowLedger::Outcome;

namespace
{

constexpr const char* kWaybillImport = "temp_s_order|8101|/api/insertRZSOrder|0|7";

// Rows as the reading makes them: each a list of (field, value).
using Row = std::vector<std::pair<const char*, std::string>>;

std::unique_ptr<CAPPParamItem> Rows(const std::vector<Row>& rows)
{
    auto tree = std::make_unique<CAPPParamItem>();
    for (const Row& fields : rows) {
        CAPPParamItem* row = tree->AddObject("item");
        for (const auto& [name, value] : fields)
            row->AddChild(name, value);
    }
    return tree;
}

std::unique_ptr<CAPPParamItem> Waybills(const std::vector<std::string>& numbers)
{
    std::vector<Row> rows;
    for (const std::string& number : numbers)
        rows.push_back({{"number", number}, {"consignee_name", "c" + number}});
    return Rows(rows);
}

} // namespace

TEST(ImportRowLedger, MarksOutliveTheProgramAndOnlyAnAnswerSettlesThem)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open(false));
    const std::vector<std::string> keys =
        ImportRowKeys(*Waybills({"XL0001", "XL0002", "XL0003", "XL0004"}), kWaybillImport, "number", false);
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
    const std::string other =
        ImportRowKeys(*Waybills({"XL0001"}), "rz_order|8131|/api/insertRZOrder|0|7", "number", false)[0];
    EXPECT_EQ(ledger.Outcomes({other}).at(other), Outcome::NeverSent);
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
        keys.push_back("s:n:" + std::to_string(i));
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
    ASSERT_TRUE(
        theLogisticsDB.Execute("create trigger refuse_last before update on IMPORT_ROW_UPLOAD "
                               "when new.row_key='more2' begin select raise(abort, 'disk full'); end"));
    EXPECT_FALSE(ledger.Settle(more, {}));
    for (const auto& [key, outcome] : ledger.Outcomes(more))
        EXPECT_EQ(outcome, Outcome::Unknown) << key;
}

// A row is known by its number where it has one, else by what it holds: a re-save that writes
// its numbers, spaces or columns otherwise, or a reordering of the rows, changes no key; a
// changed value does, and two rows alike stay two.
TEST(ImportRowLedger, ARowIsKnownByWhatItHoldsNotByWhereTheFileHasIt)
{
    const Row row = {
        {"consignee_name", "上海布行"}, {"piece", "12"}, {"total_fee", "1200.5"}, {"phone", "0571"}};
    const std::string plain = ImportRowKeys(*Rows({row}), "consignee_name|0|/p|0|7", nullptr, false)[0];
    struct Case {
        const char* what;
        Row row;
        bool same;
    };
    const Case cases[] = {
        {"the same", row, true},
        {"the fields in another order", {row[3], row[2], row[1], row[0]}, true},
        {"numbers written otherwise, cells padded",
         {{"consignee_name", " 上海布行 "}, {"piece", "+12.00"}, {"total_fee", "1200.50"}, {"phone", "0571"}},
         true},
        {"an empty cell more", {row[0], row[1], row[2], row[3], {"remark", ""}}, true},
        {"a place of its own among the rows read", {row[0], row[1], row[2], row[3], {"seq", "4"}}, true},
        {"a leading zero lost", {row[0], row[1], row[2], {"phone", "571"}}, false},
        {"one value changed", {row[0], {"piece", "13"}, row[2], row[3]}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImportRowKeys(*Rows({c.row}), "consignee_name|0|/p|0|7", nullptr, false)[0] == plain,
                  c.same)
            << c.what;

    // Twins are two records; reordered rows keep their keys.
    const std::vector<std::string> twins = ImportRowKeys(*Rows({row, row}), "s", nullptr, false);
    EXPECT_NE(twins[0], twins[1]);
    const std::vector<std::string> inOrder =
        ImportRowKeys(*Waybills({"XL0001", "XL0002"}), kWaybillImport, "number", false);
    const std::vector<std::string> reordered =
        ImportRowKeys(*Waybills({"XL0002", "XL0001"}), kWaybillImport, "number", false);
    EXPECT_EQ(inOrder[0], reordered[1]);
    EXPECT_EQ(inOrder[1], reordered[0]);
    // A numbered row keeps its key through a correction of its other values, unless the import
    // overwrites by number: then the corrected row goes again.
    const std::unique_ptr<CAPPParamItem> corrected = Waybills({"XL0001"});
    corrected->children.front()->SetChildValue("consignee_name", "corrected");
    EXPECT_EQ(ImportRowKeys(*corrected, kWaybillImport, "number", false)[0], inOrder[0]);
    EXPECT_NE(ImportRowKeys(*corrected, kWaybillImport, "number", true)[0],
              ImportRowKeys(*Waybills({"XL0001"}), kWaybillImport, "number", true)[0]);
    // A waybill without a number is known by its values.
    const std::unique_ptr<CAPPParamItem> unnumbered =
        Rows({{{"number", ""}, {"consignee_name", "a"}}, {{"number", ""}, {"consignee_name", "b"}}});
    const std::vector<std::string> byValues = ImportRowKeys(*unnumbered, kWaybillImport, "number", false);
    EXPECT_NE(byValues[0], byValues[1]);
}

// Marks go oldest first once there are more of them, or more bytes of their keys, than are kept,
// whatever times they were marked at; those kept by an earlier version's key take the row's key
// of today.
TEST(ImportRowLedger, OldMarksArePrunedAndMarksOfAnEarlierKeyAreCarriedOver)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open(false));
    CImportRowLedger ledger(theLogisticsDB);
    ASSERT_TRUE(ledger.Open());
    struct Mark {
        const char* key;
        int outcome;
        long long markedTime; // a clock far behind or ahead at the marking says nothing
    };
    // Marked in this order, oldest first.
    const Mark marks[] = {
        {"taken-first", 2, 4000000000},  {"doubt-second", 1, 0}, {"taken-third", 2, 1800000000},
        {"doubt-fourth", 1, 1000000000}, {"taken-fifth", 2, 1},
    };
    for (const Mark& mark : marks)
        ASSERT_TRUE(theLogisticsDB.Execute(
            ("insert into IMPORT_ROW_UPLOAD(row_key,outcome,marked_time) values('" + std::string(mark.key) +
             "'," + std::to_string(mark.outcome) + "," + std::to_string(mark.markedTime) + ")")
                .c_str()));
    const auto kept = [&] {
        std::vector<std::string> keys;
        for (const Mark& mark : marks)
            if (ledger.Outcomes({mark.key}).at(mark.key) != Outcome::NeverSent)
                keys.push_back(mark.key);
        return keys;
    };
    ASSERT_TRUE(ledger.Prune());
    EXPECT_EQ(kept().size(), 5u);
    ASSERT_TRUE(ledger.Prune(4, 1000));
    EXPECT_EQ(kept(),
              (std::vector<std::string>{"doubt-second", "taken-third", "doubt-fourth", "taken-fifth"}));
    // "taken-fifth" and "doubt-fourth" hold 23 bytes of keys; "taken-third" would make 34.
    ASSERT_TRUE(ledger.Prune(4, 30));
    EXPECT_EQ(kept(), (std::vector<std::string>{"doubt-fourth", "taken-fifth"}));

    const std::string fileKey = FileRowKey("0123456789abcdef0123456789abcdef", kWaybillImport, 1);
    const std::string rowKey = ImportRowKeys(*Waybills({"XL0001"}), kWaybillImport, "number", false)[0];
    ASSERT_TRUE(ledger.MarkSent({fileKey}));
    ASSERT_TRUE(ledger.Accept(fileKey));
    ASSERT_TRUE(ledger.Rekey({{fileKey, rowKey}}));
    EXPECT_EQ(ledger.Outcomes({rowKey}).at(rowKey), Outcome::Accepted);
    EXPECT_EQ(ledger.Outcomes({fileKey}).at(fileKey), Outcome::NeverSent);
}
