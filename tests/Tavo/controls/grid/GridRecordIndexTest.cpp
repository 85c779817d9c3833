// The grid's rows by their record's id: found without a pass over the rows, and right after
// inserts, deletes, sorts, filters, a reset that keeps ticked rows, and records that change.

#include "tests/Tavo/controls/grid/GridFixture.h"

#include "Tavo/schema/registry/RZTable.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace
{

class GridRecordIndexTest : public GridTest
{
  protected:
    void SetUp() override
    {
        GridTest::SetUp();
        Create(0x20);
        grid.m_keepChecked = 1;
        grid.SetCheckFirstColumn(1);
        AddSequence();
        AddColumn("number");
    }
    // A row at pos (-1: the end) holding a new record with this id ("" for none).
    int AddRecordRow(const std::string& id, int pos = -1, const char* seq = nullptr)
    {
        auto record = std::make_unique<CRZTable>();
        if (!id.empty())
            record->SetValue("id", id.c_str());
        if (seq != nullptr)
            record->SetValue("iseq", seq);
        const int rowId = grid.InsertItem(pos, nullptr);
        grid.SetItemText(rowId, 1, ("N" + id).c_str());
        grid.SetItemData(rowId, record.get());
        records.push_back(std::move(record));
        return rowId;
    }
    // What a pass over every row would find: the row holding a record of that id, or 0.
    int ScanFor(long long id)
    {
        for (int index = 0; index < grid.Model().ChainSize(); ++index) {
            const RowInfo* row = grid.Model().ChainAt(index);
            if (row->m_data != nullptr && std::atoll(row->m_data->GetValue("id").str().c_str()) == id)
                return row->m_id;
        }
        return 0;
    }

    std::vector<std::unique_ptr<CRZTable>> records;
};

} // namespace

TEST_F(GridRecordIndexTest, EveryRowIsFoundByItsRecordAfterEachChangeToTheRows)
{
    for (int n = 1; n <= 6; ++n)
        AddRecordRow(std::to_string(100 + n));
    const int ticked = grid.GetRowId(1);
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<long long> gone;
    };
    const Step steps[] = {
        {"a row on top", [&] { AddRecordRow("201", 0); }, {}},
        {"a row in the middle", [&] { AddRecordRow("202", 3); }, {}},
        {"sorted by number", [&] { grid.SortByColumn(grid.GetColumn(1)); }, {}},
        {"sorted back", [&] { grid.SortByColumn(grid.GetColumn(1)); }, {}},
        {"one row deleted", [&] { grid.DeleteItem(grid.FindItemByRecordId(103)); }, {103}},
        {"two rows deleted at once",
         [&] {
             grid.DeleteItems({grid.FindItemByRecordId(105), grid.FindItemByRecordId(201)});
         },
         {103, 105, 201}},
        {"a row's record taken away",
         [&] { grid.SetItemData(grid.FindItemByRecordId(106), nullptr); },
         {103, 105, 106, 201}},
        {"a row's record replaced",
         [&] {
             auto other = std::make_unique<CRZTable>();
             other->SetValue("id", "301");
             grid.SetItemData(grid.FindItemByRecordId(104), other.get());
             records.push_back(std::move(other));
         },
         {103, 104, 105, 106, 201}},
        {"every row but the ticked one deleted",
         [&] {
             grid.SetCheck(ticked, 0, 1);
             grid.DeleteAllItems();
         },
         {101, 103, 104, 105, 106, 201, 202, 301}},
        {"rows filled again",
         [&] {
             AddRecordRow("401");
             AddRecordRow("402", 0);
         },
         {101, 103, 104, 105, 106, 201, 202, 301}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        for (long long id : {101, 102, 103, 104, 105, 106, 201, 202, 301, 401, 402}) {
            const bool gone = std::find(step.gone.begin(), step.gone.end(), id) != step.gone.end();
            const int found = grid.FindItemByRecordId(id);
            EXPECT_EQ(found, ScanFor(id)) << id;
            if (gone) {
                EXPECT_EQ(found, 0) << id;
            } else if (found != 0) {
                EXPECT_EQ(std::atoll(grid.GetItemData(found)->GetValue("id").str().c_str()), id);
            }
        }
    }
    EXPECT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(grid.FindItemByRecordId(102), ticked);
}

TEST_F(GridRecordIndexTest, RecordsThatGetOrChangeTheirIdAreFoundByTheNewOne)
{
    const int draft = AddRecordRow("", -1, "3");
    const int saved = AddRecordRow("7");
    // A shown row filtered out is still the record's row.
    const int hidden = AddRecordRow("8");
    grid.FindRow(hidden)->m_visible = 0;
    grid.Model().InvalidatePositions();
    EXPECT_EQ(grid.FindUnsavedItemBySeq(3), draft);
    EXPECT_EQ(grid.FindUnsavedItemBySeq(4), 0);
    EXPECT_EQ(grid.FindItemByRecordId(8), hidden);
    // The draft saved: its record has an id now, and it is no longer a draft.
    grid.GetItemData(draft)->SetValue("id", "40");
    EXPECT_EQ(grid.FindItemByRecordId(40), draft);
    EXPECT_EQ(grid.FindUnsavedItemBySeq(3), 0);
    // A record loaded anew with another id: the row is told, and only the new id finds it.
    grid.GetItemData(saved)->SetValue("id", "70");
    grid.RefileItemData(saved);
    EXPECT_EQ(grid.FindItemByRecordId(70), saved);
    EXPECT_EQ(grid.FindItemByRecordId(7), 0);
    // Not told, the row is no longer found by its old id, and that look-up files it under the
    // new one.
    grid.GetItemData(saved)->SetValue("id", "71");
    EXPECT_EQ(grid.FindItemByRecordId(70), 0);
    EXPECT_EQ(grid.FindItemByRecordId(71), saved);
    // Ids that are no whole positive number find nothing.
    for (const char* id : {"0", "-5", "5x", ""}) {
        grid.GetItemData(hidden)->SetValue("id", id);
        grid.RefileItemData(hidden);
        EXPECT_EQ(grid.FindItemByRecordId(8), 0) << id;
    }
}

TEST_F(GridRecordIndexTest, ASecondRowOfTheSameIdIsFoundOnceTheFirstIsGone)
{
    const int first = AddRecordRow("9");
    const int second = AddRecordRow("9");
    EXPECT_EQ(grid.FindItemByRecordId(9), first);
    grid.DeleteItem(first);
    EXPECT_EQ(grid.FindItemByRecordId(9), second);
}

TEST_F(GridRecordIndexTest, FindingKRowsLooksAtKRowsWhateverTheGridHolds)
{
    struct Case {
        int rows;
        int drafts;
    };
    for (const Case& c : {Case{400, 0}, Case{4000, 0}, Case{4000, 5}}) {
        SCOPED_TRACE(c.rows);
        grid.UncheckAll();
        grid.DeleteAllItems();
        records.clear();
        grid.BeginUpdate();
        for (int n = 0; n < c.drafts; ++n)
            AddRecordRow("", 0, std::to_string(n + 1).c_str());
        for (int n = 0; n < c.rows; ++n)
            AddRecordRow(std::to_string(500000 + n), 0);
        grid.EndUpdate();
        const long long before = grid.Model().RecordLookupVisits();
        for (int n = 0; n < 100; ++n)
            ASSERT_NE(grid.FindItemByRecordId(500000 + n * c.rows / 100), 0);
        EXPECT_EQ(grid.Model().RecordLookupVisits() - before, 100);
        // An id the grid does not hold reads only the rows that have none.
        const long long beforeMiss = grid.Model().RecordLookupVisits();
        EXPECT_EQ(grid.FindItemByRecordId(1), 0);
        EXPECT_EQ(grid.Model().RecordLookupVisits() - beforeMiss, c.drafts);
    }
}
