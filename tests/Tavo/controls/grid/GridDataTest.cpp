// Filling, reading, sorting, filtering, totals and numbering of the data grid.

#include "tests/Tavo/controls/grid/GridFixture.h"

#include "Tavo/controls/grid/GridRowAppender.h"
#include "platform/base/CodePage.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class GridDataTest : public GridTest
{
  protected:
    // A combo column "kind" whose codes 1, 2, 3 show as 甲, 乙, 丙.
    int AddKindColumn()
    {
        const int kind = AddColumn("kind", "string", "combo");
        for (const auto& [code, shown] : {std::pair{"1", "甲"}, {"2", "乙"}, {"3", "丙"}}) {
            // The child's name holds the code and its displayname the text shown, so a cell given
            // the value "2" reads 乙.
            auto* child = new CControlItem;
            child->name = code;
            child->displayname = shown;
            grid.GetColumn(kind)->m_item->AddChild(child);
        }
        return kind;
    }
};

} // namespace

TEST_F(GridDataTest, FillsAndReadsByIdPositionAndName)
{
    Create();
    AddSequence();
    const int name = AddColumn("name");
    const int amount = AddColumn("amount", "money", "text", 0x10);
    // The second argument is the column that takes the first text of each row; the following texts
    // go to the columns after it. Here "张三" lands in name and "1.5" in amount.
    const std::vector<int> ids = Fill({{"张三", "1.5"}, {"李四", "2"}, {"王五", "3"}}, name);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    // Ids start at 1 and positions at 0, so position 1 holds id 2 and id 3 sits at position 2. A
    // position past the end gives id 0 and an unknown id gives position -1, which is why 0 can
    // stand for "no row".
    EXPECT_EQ(grid.GetRowId(1), 2);
    EXPECT_EQ(grid.GetRowId(3), 0);
    EXPECT_EQ(grid.GetRowIndex(3), 2);
    EXPECT_EQ(grid.GetRowIndex(99), -1);
    EXPECT_EQ(grid.GetItemText(2, name), CString("李四"));
    EXPECT_EQ(grid.GetItemTextByName(3, "amount"), CString("3"));
    EXPECT_EQ(grid.SetItemTextByName(3, "nope", "x"), -1);
    // The sequence column reads the visible position, whatever the cell holds.
    grid.SetItemText(3, 0, "77");
    EXPECT_EQ(grid.GetItemText(3, 0), CString("3"));
    // Reading a cell of an unknown row gives an empty text, and setting data on one further down
    // is refused, so callers may pass an id whose row is gone.
    EXPECT_EQ(grid.GetItemText(7, amount), CString());
    grid.SetItemKey(2, "abc");
    EXPECT_EQ(grid.GetItemKey(2), "abc");
    EXPECT_FALSE(grid.SetItemData(9, nullptr));
}

TEST_F(GridDataTest, RowIdsContinueAfterDeletingEveryRow)
{
    Create();
    AddSequence();
    AddColumn("name");
    Fill({{"a"}, {"b"}}, 1);
    // Cell ids run on in the same way as row ids. The grid has two columns, so the single row
    // inserted after the deletion takes two cell ids, while its row id is 3 because 1 and 2 were
    // used before.
    const int cellIds = grid.Model().NextCellId();
    grid.DeleteAllItems();
    EXPECT_EQ(grid.GetItemCount(), 0);
    EXPECT_EQ(grid.InsertItem(-1, nullptr), 3);
    EXPECT_EQ(grid.Model().NextCellId(), cellIds + 2);
}

TEST_F(GridDataTest, FirstColumnWithoutSequenceStyleIsAnOrdinaryColumn)
{
    // With no sequence column, index 0 goes to the first column added. It keeps its own caption,
    // and a new row reads as empty there instead of showing its position.
    Create(0x10000000);
    const int first = AddColumn("name");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(grid.GetColumn(0)->m_caption, "name");
    EXPECT_EQ(grid.GetSeqColumnIndex(), -1);
    const int id = grid.InsertItem(-1, nullptr);
    EXPECT_EQ(grid.GetItemText(id, 0), CString());
}

TEST_F(GridDataTest, HeaderSortsDescendingFirstThenAscending)
{
    // The first list is the order after one sort call, the second after another call on the same
    // column. Sorted as text, 9 would come before 100 in descending order; as int it comes last.
    // The money texts 2.50 and 2.5 are equal and keep their insertion order in both directions, so
    // the second list is not simply the first one reversed.
    struct Case {
        const char* kind;
        std::vector<const char*> texts;
        std::vector<std::string> first;
        std::vector<std::string> second;
    } cases[] = {
        {"int", {"10", "9", "100"}, {"100", "10", "9"}, {"9", "10", "100"}},
        {"money",
         {"2.50", "10.01", "-3", "2.5"},
         {"10.01", "2.50", "2.5", "-3"},
         {"-3", "2.50", "2.5", "10.01"}},
        {"datetime",
         {"2024-03-01", "2023-12-31", "2024-01-15"},
         {"2024-03-01", "2024-01-15", "2023-12-31"},
         {"2023-12-31", "2024-01-15", "2024-03-01"}},
        {"string", {"b", "a", "c"}, {"c", "b", "a"}, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new list for each case starts without a sort direction, so its first sort is the
        // descending one. It never gets a window: filling and sorting work on the rows alone.
        CMyListCtrl local;
        CControlItem item;
        item.name = "v";
        // The type in the column's item picks the comparison, so the item has to be attached
        // before the first sort.
        item.db_type = c.kind;
        local.m_style = 0x10000000;
        local.InsertColumn(0, "v", 0, 0, 0);
        local.GetColumn(0)->m_item = &item;
        for (const char* text : c.texts)
            local.SetItemText(local.InsertItem(-1, nullptr), 0, text);
        // Reads the column in shown order by going from position to id to text, since ids do not
        // change when rows move.
        auto texts = [&local] {
            std::vector<std::string> out;
            for (int pos = 0; pos < local.GetItemCount(); ++pos)
                out.push_back(local.GetItemText(local.GetRowId(pos), 0).str());
            return out;
        };
        local.SortByColumn(local.GetColumn(0));
        EXPECT_EQ(texts(), c.first);
        local.SortByColumn(local.GetColumn(0));
        EXPECT_EQ(texts(), c.second);
    }
}

TEST_F(GridDataTest, SortKeepsEqualKeysInTheirOrderAndRenumbersSeq)
{
    Create();
    AddSequence();
    const int seq = AddColumn("seq");
    const int kind = AddColumn("kind", "int");
    // The kinds 1, 2, 1, 2 sort descending to the rows with ids 2, 4, 1, 3. The row selected at
    // position 0 ends up at position 2 and stays selected by its id.
    const std::vector<int> ids = Fill({{"41", "1"}, {"42", "2"}, {"43", "1"}, {"44", "2"}}, seq);
    grid.SetCurSel(0);
    grid.SortByColumn(grid.GetColumn(kind));
    EXPECT_EQ(ColumnTexts(kind), (std::vector<std::string>{"2", "2", "1", "1"}));
    // Stable: rows 2 before 4, 1 before 3; the selection stays with its row.
    EXPECT_EQ(grid.GetRowId(0), ids[1]);
    EXPECT_EQ(grid.GetRowId(1), ids[3]);
    EXPECT_EQ(grid.GetRowId(2), ids[0]);
    EXPECT_EQ(grid.GetSelectedItem(), ids[0]);
    // The numbers in this column are dealt out again by position. Had they moved with their rows,
    // the column would read 42, 44, 41, 43.
    EXPECT_EQ(ColumnTexts(seq), (std::vector<std::string>{"41", "42", "43", "44"}));
}

TEST_F(GridDataTest, TypedFilterMatchesWithoutCaseAndNeverInsideADoubleByteCharacter)
{
    // The kept texts are listed in row order. A match is any substring, so "ab" finds "xABy" and
    // "cab" but not "a-b". The cases run one after another on the same rows, so each new text must
    // also bring back rows that the previous one hid; the empty filter shows all eight, the blank
    // one included.
    struct Case {
        const char* typed;
        std::vector<const char*> kept;
    } cases[] = {
        {"ab", {"xABy", "cab"}},
        {"AB", {"xABy", "cab"}},
        {"北京", {"北京市", "到北京"}},
        {"A", {"xABy", "cab", "a-b"}}, // not 丄, whose second byte is 'A'
        {"a", {"xABy", "cab", "a-b"}}, // nor 乤, whose second byte is 'a'
        {" ab", {}},                   // blanks are part of the text
        {"", {"xABy", "cab", "a-b", "北京市", "到北京", "丄", "乤", ""}},
        {"市", {"北京市"}},
    };
    Create(0x20000000 | 0x40000);
    AddSequence();
    const int name = AddColumn("name");
    CEdit* filter = AddFilter(name);
    Fill({{"xABy"}, {"cab"}, {"a-b"}, {"北京市"}, {"到北京"}, {"丄"}, {"乤"}, {""}}, name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        filter->SetWindowText(c.typed);
        // The edit reports its change through messages, so pending ones are run before the rows
        // are read.
        platform::test::ProcessEvents();
        std::vector<std::string> kept(c.kept.begin(), c.kept.end());
        EXPECT_EQ(ColumnTexts(name), kept);
    }
}

TEST_F(GridDataTest, TwoFiltersMustBothMatchAndNewTextsAreAdmittedAgainstThem)
{
    Create(0x20000000 | 0x40000);
    AddSequence();
    const int a = AddColumn("a");
    const int b = AddColumn("b");
    CEdit* fa = AddFilter(a);
    CEdit* fb = AddFilter(b);
    // Only the first row contains both "ab" and "x"; the second fails on column b and the third on
    // column a.
    const std::vector<int> ids = Fill({{"ab", "x"}, {"ab", "y"}, {"cd", "x"}}, a);
    fa->SetWindowText("ab");
    fb->SetWindowText("x");
    platform::test::ProcessEvents();
    EXPECT_EQ(grid.GetItemCount(), 1);
    EXPECT_EQ(grid.GetRowId(0), ids[0]);
    // A cell text that no longer contains the filter hides its row.
    grid.SetItemText(ids[0], a, "zz");
    EXPECT_EQ(grid.GetItemCount(), 0);
    // Clearing empties the edits as well as the match, so the row changed to "zz" comes back with
    // the other two.
    grid.ClearFilters();
    EXPECT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(fa->GetWindowTextLength(), 0);
}

TEST_F(GridDataTest, LocalTotalsFollowTextsFiltersAndDeletions)
{
    Create(0x20000000 | 0x40000);
    AddSequence();
    const int money = AddColumn("amount", "money", "text", 0x10);
    (void)AddColumn("qty", "int", "text", 0x10);
    const int fee = AddColumn("freight_fee", "string", "text", 0x10);
    const int number = AddColumn("number");
    CEdit* filter = AddFilter(number);
    // The four texts of each row go to amount, qty, freight_fee and number, in the order in which
    // the columns were added.
    const std::vector<int> ids =
        Fill({{"1.5", "7", "1.23456", "A1"}, {"2.25", "abc", "1", "A2"}, {"", "-2", "", "B3"}}, money);
    // Blank cells and texts that are not numbers add nothing: amount is 1.5 + 2.25, and qty is 7 -
    // 2 with "abc" skipped. The fee 2.23456 is rounded to four decimals although its column is a
    // string, and the number column gives the count of rows instead of a sum.
    EXPECT_EQ(grid.GetColumnTotal("amount"), "3.75");
    EXPECT_EQ(grid.GetColumnTotal("qty"), "5");
    EXPECT_EQ(grid.GetColumnTotal("freight_fee"), "2.2346");
    EXPECT_EQ(grid.GetColumnTotal("number"), "3");
    grid.SetItemText(ids[1], money, "0");
    EXPECT_EQ(grid.GetColumnTotal("amount"), "1.5");
    // The filter hides B3, so its -2 leaves the qty total, which goes from 5 to 7, and the row
    // count drops to 2.
    filter->SetWindowText("A");
    platform::test::ProcessEvents();
    EXPECT_EQ(grid.GetColumnTotal("qty"), "7");
    EXPECT_EQ(grid.GetColumnTotal("number"), "2");
    // Deleting a hidden row leaves the totals of the shown rows alone.
    grid.DeleteItem(ids[2]);
    EXPECT_EQ(grid.GetColumnTotal("qty"), "7");
    // Only A2 is left, with amount "0" and qty "abc". A sum of zero is given as an empty text,
    // while the row count still reads 1 and the fee still sums to 1.
    grid.DeleteItem(ids[0]);
    EXPECT_EQ(grid.GetColumnTotal("amount"), "");
    EXPECT_EQ(grid.GetColumnTotal("qty"), "");
    EXPECT_EQ(grid.GetColumnTotal("number"), "1");
    EXPECT_EQ(grid.SumColumn(grid.GetColumn(fee)), CString("1"));
    // No shown row counts as no text, not "0".
    filter->SetWindowText("zzz");
    platform::test::ProcessEvents();
    EXPECT_EQ(grid.GetColumnTotal("number"), "");
}

TEST_F(GridDataTest, ServerTotalsAreCutAndShownOnlyWhileNothingIsFilteredOut)
{
    Create();
    AddSequence();
    AddColumn("amount", "money", "text", 0x10);
    AddColumn("qty", "int", "text", 0x10);
    grid.m_useServerTotals = 1;
    Fill({{"1"}, {"2"}}, 1);
    CAPPParamItem sum;
    // The 40 digits must come out cut to the first 30, and "0012" must lose its leading zeros in
    // the text and give the number 12. The totals come from this item and not from the two loaded
    // rows, whose texts are 1 and 2.
    sum.AddChild("amount", "1234567890123456789012345678901234567890");
    sum.AddChild("qty", "0012");
    sum.AddChild("total_rows", "99");
    grid.SetTotalRows(99);
    grid.SetServerTotals(&sum);
    EXPECT_EQ(grid.GetColumn(1)->m_serverTotal, "123456789012345678901234567890");
    EXPECT_EQ(grid.GetColumn(2)->m_serverTotal, "12");
    EXPECT_EQ(grid.GetColumn(2)->m_serverTotalValue, 12);
    // The argument decides whether the server totals go with the rows: 0 keeps them, as when the
    // rows are only being reloaded, and 1 clears them.
    grid.DeleteAllItems(0);
    EXPECT_EQ(grid.GetColumn(2)->m_serverTotal, "12");
    grid.DeleteAllItems(1);
    EXPECT_EQ(grid.GetColumn(2)->m_serverTotal, "");
}

TEST_F(GridDataTest, NumberingFollowsVisiblePositions)
{
    Create(0x10000000);
    const int seq = AddColumn("sequence");
    AddColumn("name");
    const std::vector<int> ids = Fill({{"", "a"}, {"", "b"}, {"", "c"}});
    // A column merely named "sequence" in a grid without a sequence column is left alone, so its
    // cells stay empty.
    grid.RenumberSequence();
    EXPECT_EQ(ColumnTexts(seq), std::vector<std::string>({"", "", ""})); // no sequence column
    CMyListCtrl withSeq;
    CControlItem item;
    item.name = "sequence";
    withSeq.InsertColumn(0, nullptr, 0, 0, 0);
    withSeq.GetColumn(0)->m_item = &item;
    withSeq.InsertItem(-1, nullptr);
    withSeq.InsertItem(-1, nullptr);
    // The text is put there to be overwritten, which shows that renumbering writes into the cells.
    // They are read through the model below because GetItemText gives the visible position in a
    // sequence column, whatever the cell holds.
    withSeq.SetItemText(1, 0, "x");
    withSeq.RenumberSequence();
    EXPECT_EQ(withSeq.Model().FindRow(1)->m_cells[0].Text(), CString("1"));
    EXPECT_EQ(withSeq.Model().FindRow(2)->m_cells[0].Text(), CString("2"));
    // Inserting at a position shifts the rows after it.
    const int added = grid.InsertItem(1, nullptr);
    EXPECT_EQ(grid.GetRowId(1), added);
    EXPECT_EQ(grid.GetRowIndex(ids[1]), 2);
}

TEST_F(GridDataTest, ChecksCountPerRowAndColumnAndDriveTheHeader)
{
    Create(0x20);
    AddSequence();
    const int flag = AddColumn("flag");
    grid.GetColumn(flag)->m_kindFlags = 0x20;
    const std::vector<int> ids = Fill({{""}, {""}, {""}}, flag);
    // A check column's value follows its tick: "0" while clear and "1" once ticked, without a
    // value ever being set.
    EXPECT_EQ(grid.GetItemValue(ids[0], flag), CString("0"));
    // The last argument asks for a notification. Of the first four calls only this one asks, so a
    // single message is expected although four ticks change.
    grid.SetCheck(ids[0], flag, 1, 1);
    grid.SetCheck(ids[1], flag, 1, 0);
    EXPECT_EQ(grid.GetCheckedCount(), 2);
    // The header box says "all ticked": two rows of three leave it clear.
    EXPECT_EQ(grid.GetColumn(flag)->m_headerChecked, 0);
    grid.SetCheck(ids[2], flag, 1, 0);
    EXPECT_EQ(grid.GetColumn(flag)->m_headerChecked, 1);
    grid.SetCheck(ids[2], flag, 0, 0);
    EXPECT_EQ(grid.GetColumn(flag)->m_headerChecked, 0);
    EXPECT_EQ(grid.GetItemValue(ids[0], flag), CString("1"));
    platform::test::ProcessEvents();
    EXPECT_EQ(recorder->Count(WM_GRID_CHECK_CHANGED), 1);
    // The row is ticked already, so nothing changes and no second message is sent, even though one
    // is asked for.
    grid.SetCheck(ids[0], flag, 1, 1);
    platform::test::ProcessEvents();
    EXPECT_EQ(recorder->Count(WM_GRID_CHECK_CHANGED), 1);
    grid.SetCheck(ids[0], flag, 0);
    grid.SetCheck(ids[1], flag, 0);
    EXPECT_EQ(grid.GetColumn(flag)->m_headerChecked, 0);
    // Ticking the whole column brings the count to all three rows. Setting the total to 0
    // afterwards unticks them, and the grid's count and the column's own count must both return to
    // 0.
    grid.CheckColumn(flag, 1);
    EXPECT_EQ(grid.GetCheckedCount(), 3);
    grid.SetTotalRows(0);
    EXPECT_EQ(grid.GetCheckedCount(), 0);
    EXPECT_EQ(grid.GetColumn(flag)->m_checkedCount, 0);
}

TEST_F(GridDataTest, TicksAValueWroteAreUntickedByTheNextQuery)
{
    Create(0x20);
    AddSequence();
    const int flag = AddColumn("flag");
    grid.GetColumn(flag)->m_kindFlags = 0x20;
    const std::vector<int> ids = Fill({{""}, {""}, {""}}, flag);
    // These ticks come in through a value and not through SetCheck, so the reset must find them in
    // the cells themselves. Rows 0 and 2 are used so that an unticked row lies between them.
    grid.SetItemValue(ids[0], flag, "1");
    grid.SetItemValue(ids[2], flag, "1");
    EXPECT_EQ(grid.Model().FindRow(ids[0])->m_cells[flag].m_checked, 1);
    grid.SetTotalRows(0);
    EXPECT_EQ(grid.Model().FindRow(ids[0])->m_cells[flag].m_checked, 0);
    EXPECT_EQ(grid.Model().FindRow(ids[2])->m_cells[flag].m_checked, 0);
}

TEST_F(GridDataTest, DeleteAllKeepsTickedRowsWithConsistentCounts)
{
    Create(0x20);
    // With this set, DeleteAllItems leaves ticked rows in place. Here b and d survive with their
    // ids and order, and b moves up to position 0.
    grid.m_keepChecked = 1;
    // Column 0 takes the ticks in this test, so the SetCheck calls below pass 0 as the column.
    grid.SetCheckFirstColumn(1);
    AddSequence();
    AddColumn("name");
    const std::vector<int> ids = Fill({{"a"}, {"b"}, {"c"}, {"d"}}, 1);
    grid.SetCheck(ids[1], 0, 1);
    grid.SetCheck(ids[3], 0, 1);
    grid.DeleteAllItems();
    EXPECT_EQ(grid.GetItemCount(), 2);
    EXPECT_EQ(grid.GetLoadedRows(), 2);
    EXPECT_EQ(ColumnTexts(1), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(grid.GetRowId(0), ids[1]);
    EXPECT_EQ(grid.GetColumn(0)->m_checkedCount, 2);
    // Unticking the survivors shows that the count was carried over correctly: starting from
    // anything but 2, it would not end at 0.
    grid.SetCheck(ids[1], 0, 0);
    grid.SetCheck(ids[3], 0, 0);
    EXPECT_EQ(grid.GetColumn(0)->m_checkedCount, 0);
    EXPECT_EQ(grid.GetColumn(0)->m_headerChecked, 0);
}

TEST_F(GridDataTest, TheHeaderBoxFollowsWhetherEveryRowLeftIsTicked)
{
    Create(0x20);
    grid.SetCheckFirstColumn(1);
    AddSequence();
    AddColumn("name");
    // Ticks go to b and d only. Removing a, c and e leaves b, d and the unticked f, so the header
    // stays clear until f goes too.
    const std::vector<int> ids = Fill({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}}, 1);
    const auto header = [this] { return grid.GetColumn(0)->m_headerChecked; };
    // One by one: ticked rows among unticked ones leave the header clear; once the unticked
    // rows are gone, every row left is ticked and so is the header.
    grid.SetCheck(ids[1], 0, 1);
    grid.SetCheck(ids[3], 0, 1);
    EXPECT_EQ(header(), 0);
    for (const int at : {0, 2, 4})
        grid.DeleteItem(ids[at]);
    EXPECT_EQ(header(), 0);
    grid.DeleteItem(ids[5]);
    EXPECT_EQ(header(), 1);
    // Deleting a ticked row keeps it ticked while ticked rows are left; the last one clears it.
    grid.DeleteItem(ids[1]);
    EXPECT_EQ(header(), 1);
    // Goes through the call that takes several ids, which has to keep the counts just as
    // DeleteItem does. An empty grid must not pass for "every row ticked".
    grid.DeleteItems({ids[3]});
    EXPECT_EQ(header(), 0);
    EXPECT_EQ(grid.GetCheckedCount(), 0);
    EXPECT_EQ(grid.GetColumn(0)->m_checkedCount, 0);
}

TEST_F(GridDataTest, DeletingTheSelectedRowMovesTheSelectionAndNotifies)
{
    Create();
    AddSequence();
    AddColumn("name");
    const std::vector<int> ids = Fill({{"a"}, {"b"}, {"c"}}, 1);
    grid.SetCurSel(2);
    // Selecting a row sends notifications of its own, so they are run and dropped here to leave
    // only those caused by the deletion.
    platform::test::ProcessEvents();
    recorder->Clear();
    grid.DeleteItem(ids[2]);
    platform::test::ProcessEvents();
    // The last row has none after it, so the selection moves up to the one before. Each of the two
    // codes checked next must arrive exactly once.
    EXPECT_EQ(grid.GetSelectedItem(), ids[1]);
    EXPECT_EQ(CountCode(49), 1);
    EXPECT_EQ(CountCode(31), 1);
    // Inside an update block the selection does not move to a neighbour: the remaining row is left
    // unselected and the selected id becomes 0.
    grid.BeginUpdate();
    grid.DeleteItem(ids[1]);
    grid.EndUpdate();
    EXPECT_EQ(grid.GetSelectedItem(), 0);
    grid.DeleteItem(ids[0]);
    EXPECT_EQ(grid.GetItemCount(), 0);
    EXPECT_EQ(grid.GetTopRow(), nullptr);
}

TEST_F(GridDataTest, ValueSetsCountTextsAndForgetThemWithTheirRows)
{
    Create(0x20000000);
    AddSequence();
    const int name = AddColumn("name");
    AddFilter(name);
    const std::vector<int> ids = Fill({{"A"}, {"A"}, {""}}, name);
    const ColumnInfo* column = grid.GetColumn(name);
    // The set holds one entry per distinct text with the number of rows showing it. The blank cell
    // is not counted, and an entry disappears when its count falls to 0, so a stale text is never
    // offered.
    EXPECT_EQ(column->Values().size(), 1u);
    EXPECT_EQ(column->Values().at("A"), 2);
    grid.DeleteItem(ids[0]);
    EXPECT_EQ(column->Values().at("A"), 1);
    grid.DeleteItem(ids[1]);
    EXPECT_TRUE(column->Values().empty());
    EXPECT_EQ(column->m_valuesDirty, 0);
}

// The set is counted when it is read: a row deleted before then, a text added after a read,
// and more added texts than are held back uncounted all end up counted as the rows show them.
TEST_F(GridDataTest, ValueSetsCountedLateMatchTheRowsShown)
{
    Create(0x20000000);
    AddSequence();
    const int name = AddColumn("name");
    AddFilter(name);
    const ColumnInfo* column = grid.GetColumn(name);
    const std::vector<int> ids = Fill({{"A"}, {"B"}, {"A"}}, name);
    EXPECT_TRUE(column->HasValues());
    // The set has not been read yet, so the deletion comes before the first count, and "B" must
    // not appear in it.
    grid.DeleteItem(ids[1]);
    EXPECT_EQ(column->Values(), (std::unordered_map<std::string, int>{{"A", 2}}));
    grid.SetItemText(ids[0], name, "C");
    EXPECT_EQ(column->SortedValues(), (std::vector<std::string>{"A", "C"}));
    grid.DeleteItem(ids[0]);
    grid.DeleteItem(ids[2]);
    EXPECT_EQ(column->Values(), (std::unordered_map<std::string, int>{{"A", 1}}));

    // A long text, many times over: far more bytes than the column holds back.
    grid.GetColumn(name)->ClearValues();
    const CString text(std::string(5000, 'x'));
    const int id = grid.InsertItem(-1, nullptr);
    // A thousand copies of 5000 characters come to 5,000,000 bytes. They are added to the column
    // directly, without a cell, so the count of 1000 can only come from these calls, while "y"
    // enters through the cell's text.
    for (int i = 0; i < 1000; ++i)
        grid.GetColumn(name)->AddValue(text);
    grid.SetItemText(id, name, "y");
    EXPECT_EQ(column->Values(), (std::unordered_map<std::string, int>{{text.str(), 1000}, {"y", 1}}));
}

// A value shown unchanged, a number shown trimmed and a combo code shown as its text: every
// change of the text afterwards leaves the value alone, and the same value again changes nothing.
TEST_F(GridDataTest, ValuesSurviveTextChangesWhetherShownAsTheyAreOrNot)
{
    Create();
    AddSequence();
    const int name = AddColumn("name");
    const int amount = AddColumn("amount", "money");
    const int kind = AddKindColumn();
    // Each case gives the value set and the text it must show. The last two differ by formatting
    // and by the combo's code, so the value cannot simply be read back from the text.
    struct Case {
        int column;
        const char* value;
        const char* shown;
    } cases[] = {{name, "abc", "abc"},
                 {name, "\xe5\xbc\xa0\xe4\xb8\x89", "\xd5\xc5\xc8\xfd"}, // 张三: UTF-8 value, GBK text
                 {amount, "12.50", "12.5"},
                 {kind, "2", "乙"}};
    for (const Case& c : cases) {
        const int id = grid.InsertItem(-1, nullptr);
        grid.SetItemValue(id, c.column, c.value);
        EXPECT_EQ(grid.GetItemText(id, c.column), CString(c.shown)) << c.value;
        EXPECT_EQ(grid.GetItemValue(id, c.column), CString(c.value)) << c.value;
        grid.SetItemText(id, c.column, "edited");
        EXPECT_EQ(grid.GetItemValue(id, c.column), CString(c.value)) << c.value;
        // Setting the value the cell already has is a no-op, so the edited text must stay;
        // otherwise a refresh with the same data would undo an edit.
        grid.SetItemValue(id, c.column, c.value);
        EXPECT_EQ(grid.GetItemText(id, c.column), CString("edited")) << c.value;
        // For a moment the text equals the value itself. The value must still be held on its own,
        // or the next text would replace it.
        grid.SetItemText(id, c.column, c.value);
        grid.SetItemText(id, c.column, "again");
        EXPECT_EQ(grid.GetItemValue(id, c.column), CString(c.value)) << c.value;
        // An empty value is a change like any other and clears the text and the value together.
        grid.SetItemValue(id, c.column, "");
        EXPECT_EQ(grid.GetItemText(id, c.column), CString()) << c.value;
        EXPECT_EQ(grid.GetItemValue(id, c.column), CString()) << c.value;
    }
}

// A long fill of Chinese values keeps each cell's GBK text alone, and every value still reads back
// byte for byte, before and after its text is edited, as does a value outside GBK.
TEST_F(GridDataTest, ChineseValuesReadBackExactlyWhileOnlyTheirTextsAreKept)
{
    Create();
    AddSequence();
    const int name = AddColumn("name");
    const int address = AddColumn("address");
    const std::string zhang = "\xe5\xbc\xa0"; // 张
    const std::string zhangGbk = "\xd5\xc5";
    const std::string emoji = "\xf0\x9f\x98\x80"; // not in GBK: shown through its GB18030 code
    const auto valueOf = [&](int r) { return zhang + std::to_string(r); };
    constexpr int kRows = 2100;
    grid.BeginUpdate();
    CGridRowAppender rows(grid);
    for (int r = 0; r < kRows; ++r) {
        // SetValue fills the row added last, so AddRow has to come first in each round.
        rows.AddRow();
        rows.SetValue(name, CString(valueOf(r)));
        // Row 7 alone gets a character outside GBK, so exactly one cell of the address column
        // needs its value kept beside its text.
        rows.SetValue(address, CString(r == 7 ? zhang + emoji : zhang));
    }
    grid.EndUpdate();
    // No extras means that the value is worked out from the text on reading: the bytes d5 c5
    // followed by "5" turn back into e5 bc a0 and "5".
    EXPECT_EQ(grid.GetColumn(name)->CellsWithExtras(), 0u);
    EXPECT_EQ(grid.GetColumn(address)->CellsWithExtras(), 1u); // the row whose value GBK cannot hold
    for (int pos = 0; pos < kRows; ++pos) {
        const int id = grid.GetRowId(pos);
        ASSERT_EQ(grid.GetItemText(id, name), CString(zhangGbk + std::to_string(pos))) << pos;
        ASSERT_EQ(grid.GetItemValue(id, name), CString(valueOf(pos))) << pos;
        ASSERT_EQ(grid.GetItemValue(id, address), CString(pos == 7 ? zhang + emoji : zhang)) << pos;
    }
    // Its text keeps every character: it reads back as the value.
    EXPECT_EQ(platform::GbkToUtf8String(grid.GetItemText(grid.GetRowId(7), address).str()), zhang + emoji);
    const int id = grid.GetRowId(5);
    // Once the text is edited the value can no longer be derived from it, so it has to be put
    // aside before the text is replaced.
    grid.SetItemText(id, name, "edited");
    EXPECT_EQ(grid.GetItemValue(id, name), CString(valueOf(5)));
    // A different value replaces the edited text too, unlike setting the same value again. Row 5
    // then shows what row 6 shows.
    grid.SetItemValue(id, name, CString(valueOf(6)));
    EXPECT_EQ(grid.GetItemText(id, name), CString(zhangGbk + "6"));
    EXPECT_EQ(grid.GetItemValue(id, name), CString(valueOf(6)));
}

// Sorting and filtering go by the shown text, and each row keeps its own codes.
TEST_F(GridDataTest, SortAndFilterGoByTextsWhileRowsKeepTheirCodes)
{
    Create(0x20000000);
    AddSequence();
    const int name = AddColumn("name");
    const int kind = AddKindColumn();
    CEdit* filter = AddFilter(kind);
    grid.BeginUpdate();
    CGridRowAppender rows(grid);
    for (const char* code : {"1", "2", "3"}) {
        rows.AddRow();
        rows.SetValue(name, CString("n") + code);
        rows.SetValue(kind, code);
    }
    grid.EndUpdate();
    const auto codes = [&] {
        std::vector<std::string> shown;
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            const int id = grid.GetRowId(pos);
            // Code, text and name are joined into one string, so a cell that parted from its row
            // during the sort would show up as, say, "2甲n2".
            shown.push_back(grid.GetItemValue(id, kind).str() + grid.GetItemText(id, kind).str() +
                            grid.GetItemValue(id, name).str());
        }
        return shown;
    };
    // By GBK bytes: 乙 after 甲 after 丙; descending first.
    grid.SortByColumn(grid.GetColumn(kind));
    EXPECT_EQ(codes(), (std::vector<std::string>{"2乙n2", "1甲n1", "3丙n3"}));
    filter->SetWindowText("甲");
    // The filter is applied directly by the id of its edit control, so no messages have to be run
    // before reading the rows.
    grid.ApplyFilter(static_cast<UINT>(grid.GetColumn(kind)->m_filterItem->id));
    EXPECT_EQ(codes(), (std::vector<std::string>{"1甲n1"}));
}

// Emptying the grid blanks every cell it held: rows filled afterwards start without the texts,
// values, images or checks of the rows before, and the columns keep no extras.
TEST_F(GridDataTest, RowsFilledAfterEmptyingStartBlank)
{
    Create();
    AddSequence();
    const int name = AddColumn("name");
    const int kind = AddColumn("kind", "string", "combo");
    const CString longText(std::string(40, 'L'));
    // A few rows, and enough to reach the grid's large runs of cells.
    for (const int count : {40, 2100}) {
        SCOPED_TRACE(count);
        grid.BeginUpdate();
        for (int r = 0; r < count; ++r) {
            const int id = grid.InsertItem(-1, nullptr);
            grid.SetItemText(id, name, longText);
            // The combo column has no children here, so no text belongs to the code "9".
            grid.SetItemValue(id, kind, "9");
            grid.SetItemImage(id, name, 3);
            grid.SetCheck(id, name, 1);
        }
        grid.EndUpdate();
        // Every row is ticked in its name cell, yet all of them go, along with the texts, values
        // and images kept beside their cells.
        grid.DeleteAllItems();
        EXPECT_EQ(grid.GetColumn(name)->CellsWithExtras(), 0u);
        EXPECT_EQ(grid.GetColumn(kind)->CellsWithExtras(), 0u);
        grid.BeginUpdate();
        for (int r = 0; r < count; ++r)
            grid.InsertItem(-1, nullptr);
        grid.EndUpdate();
        for (int pos = 0; pos < count; ++pos) {
            RowInfo* row = grid.GetRowAt(pos);
            for (const int column : {name, kind}) {
                const RowItem* cell = row->Cell(column);
                ASSERT_TRUE(cell->Text().IsEmpty()) << pos;
                ASSERT_TRUE(cell->Value().IsEmpty()) << pos;
                ASSERT_EQ(cell->Image(), -1) << pos;
                ASSERT_EQ(cell->m_checked, 0) << pos;
                // Each cell must point to the row that holds it now and not to one from before the
                // emptying.
                ASSERT_EQ(cell->Row(), row) << pos;
            }
            // Fields made after emptying start blank too.
            grid.SetItemText(row->m_id, name, "due", 0, 60);
            // The first fill gave this column image 3. A cell that gets further fields must start
            // again at -1 and not pick the old image up.
            ASSERT_EQ(row->Cell(name)->Image(), -1) << pos;
        }
        EXPECT_EQ(grid.GetCheckedCount(), 0);
        // Empties the grid once more, so that the round with 2100 rows starts from no rows as
        // well.
        grid.DeleteAllItems();
    }
}

TEST_F(GridDataTest, CellNotificationsCarryRowIdsBeyondSixteenBits)
{
    Create();
    AddSequence();
    const int name = AddColumn("name");
    grid.BeginUpdate();
    int id = 0;
    // 70000 does not fit in 16 bits: cut to them, it would arrive as 70000 - 65536 = 4464. The
    // rows are added inside an update block, and the fourth argument of SetItemText below asks for
    // the notification.
    for (int i = 0; i < 70000; ++i)
        id = grid.InsertItem(-1, nullptr);
    grid.EndUpdate();
    ASSERT_EQ(id, 70000);
    grid.SetItemText(id, name, "x", 1);
    platform::test::ProcessEvents();
    const std::vector<MSG> changed = recorder->Messages(WM_GRID_TEXT_CHANGED);
    ASSERT_EQ(changed.size(), 1u);
    // Row and column travel together in one lParam, so both are unpacked to show that a large row
    // id does not run into the column.
    EXPECT_EQ(GridParamRowId(changed[0].lParam), 70000);
    EXPECT_EQ(GridParamColumn(changed[0].lParam), name);
}

TEST_F(GridDataTest, FilterRowBuildsQueryParameters)
{
    Create(0x20000000);
    AddSequence();
    const int name = AddColumn("consignor");
    const int receipt = AddColumn("receipt_descr");
    CEdit* fName = AddFilter(name);
    CEdit* fReceipt = AddFilter(receipt);
    CAPPParamItem empty;
    // Filters without text add no parameters at all, not even empty ones.
    grid.BuildFilterParams(&empty);
    EXPECT_TRUE(empty.children.empty());
    // The digits are gathered from between the letters, so "a1b2c3" gives 123, and 回单 selects the
    // type "receipt". This filter on its own does not add the "search" parameter.
    fReceipt->SetWindowText("回单a1b2c3");
    CAPPParamItem receiptOnly;
    grid.BuildFilterParams(&receiptOnly);
    EXPECT_EQ(receiptOnly.GetChildValue("receipt_type"), "receipt");
    EXPECT_EQ(receiptOnly.GetChildValue("number_of_receipt"), "123");
    EXPECT_EQ(receiptOnly.FindChild("search"), nullptr);
    // The blanks around the name are trimmed and the text goes out as UTF-8. A filter on an
    // ordinary column also adds "search" with the value 1.
    fName->SetWindowText(" 张三 ");
    CAPPParamItem both;
    grid.BuildFilterParams(&both);
    // In C++20 a u8 literal consists of char8_t, which std::string does not take, hence the cast.
    EXPECT_EQ(both.GetChildValue("consignor"), std::string(reinterpret_cast<const char*>(u8"张三")));
    EXPECT_EQ(both.GetChildValue("search"), "1");
}

TEST_F(GridDataTest, ChildRowsFollowTheirParentThroughCollapseExpandAndDelete)
{
    // The tree mode is set before the window is created and the first rows are added.
    grid.m_treeMode = 1;
    Create(0x10000000);
    const int name = AddColumn("name");
    const std::vector<int> top = Fill({{"p"}, {"q"}});
    const int child = grid.InsertChildItem(top[0]);
    const int second = grid.InsertChildItem(top[0]);
    // The grandchild is inserted last but belongs right after its parent: a row goes behind the
    // existing children of its own parent, not to the end of the list. This gives p, c1, g, c2, q.
    const int grandchild = grid.InsertChildItem(child);
    grid.SetItemText(child, name, "c1");
    grid.SetItemText(second, name, "c2");
    grid.SetItemText(grandchild, name, "g");
    EXPECT_EQ(ColumnTexts(name), (std::vector<std::string>{"p", "c1", "g", "c2", "q"}));
    // Id 0 and an unknown id are both refused with 0 and add nothing, so the loaded count below
    // stays at the five real rows.
    EXPECT_EQ(grid.InsertChildItem(0), 0);
    EXPECT_EQ(grid.InsertChildItem(999), 0);
    EXPECT_EQ(grid.GetLoadedRows(), 5);

    // Collapsing p takes all its descendants out of the shown chain, the grandchild included, but
    // keeps them in the grid.
    grid.CollapseRow(grid.FindRow(top[0]));
    grid.RenumberAllRows();
    EXPECT_EQ(ColumnTexts(name), (std::vector<std::string>{"p", "q"}));
    EXPECT_NE(grid.FindRow(grandchild), nullptr); // still found by id
    // A child under a row that is out of the chain stays out of it.
    const int hidden = grid.InsertChildItem(second);
    EXPECT_EQ(grid.GetItemCount(), 2);
    EXPECT_EQ(grid.FindRow(second)->m_expanded, 0);
    // Expanding opens one level only. c1 and c2 come back, while g and the row added under c2 stay
    // out because their own parents are not expanded.
    grid.Model().ExpandRow(grid.FindRow(top[0]));
    EXPECT_EQ(ColumnTexts(name), (std::vector<std::string>{"p", "c1", "c2", "q"}));

    // Deleting a parent removes its whole subtree, including rows that were out of the chain at
    // that moment.
    grid.DeleteItem(top[0]);
    EXPECT_EQ(ColumnTexts(name), (std::vector<std::string>{"q"}));
    EXPECT_EQ(grid.FindRow(child), nullptr);
    EXPECT_EQ(grid.FindRow(hidden), nullptr);
}

TEST_F(GridDataTest, RowsTakenOffOneByOneLeaveEveryPositionAndNumberAsCountedFromTheTop)
{
    enum class Op { DeleteShown, DeleteSelected, DeleteHidden, Append, Filter };
    struct Change {
        Op op;
        // Negative positions count from the end: with 40 rows shown, -1 is position 39 and -2 is
        // position 38.
        int pos = 0;                // shown position; -1 for the last
        const char* text = nullptr; // appended name or filter text
    };
    // Each round's changes come one after another before anything is read.
    struct Round {
        const char* what;
        std::vector<Change> changes;
    } rounds[] = {
        {"a row in the middle", {{Op::DeleteShown, 15}}},
        {"one row and then one before it", {{Op::DeleteShown, 20}, {Op::DeleteShown, 3}}},
        {"the first row and the last", {{Op::DeleteShown, 0}, {Op::DeleteShown, -1}}},
        {"a row added after a removal and taken off again",
         {{Op::DeleteShown, 12}, {Op::Append, 0, "r7 new"}, {Op::DeleteShown, -1}}},
        {"a row added behind removals", {{Op::DeleteShown, 2}, {Op::Append, 0, "r17 new"}}},
        {"the selected row", {{Op::DeleteSelected, 10}}},
        {"the rows naming 7 shown alone", {{Op::Filter, 0, "7"}}},
        {"a shown row among hidden ones and a hidden one",
         {{Op::DeleteShown, 1}, {Op::DeleteHidden}, {Op::DeleteShown, -1}}},
        {"every row shown again", {{Op::Filter, 0, ""}}},
        {"rows on both sides of an added one",
         {{Op::DeleteShown, 8}, {Op::Append, 0, "r27 new"}, {Op::DeleteShown, 20}, {Op::DeleteShown, -2}}},
    };
    Create(0x20000000 | 0x40000);
    AddSequence();
    const int name = AddColumn("name");
    CEdit* filter = AddFilter(name);
    // This list is the test's own record of the grid. Every change is made to both, and the grid
    // is compared with it after each round.
    std::vector<std::pair<int, std::string>> rows; // every row held, in order, with its name
    for (int n = 0; n < 40; ++n) {
        const std::string text = "r" + std::to_string(n);
        rows.emplace_back(Fill({{text.c_str()}}, name)[0], text);
    }
    std::string filtered;
    // Works out the rows that should be shown with the same substring rule as the grid's filter;
    // an empty filter matches every name.
    const auto shownRows = [&rows, &filtered] {
        std::vector<int> shown;
        for (const auto& [id, text] : rows)
            if (text.find(filtered) != std::string::npos)
                shown.push_back(id);
        return shown;
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.what);
        std::vector<int> gone;
        for (const Change& change : round.changes) {
            // Taken anew before each change, so a position counts the rows left by the change
            // before it.
            const std::vector<int> shown = shownRows();
            const auto at = static_cast<size_t>(change.pos < 0 ? static_cast<int>(shown.size()) + change.pos
                                                               : change.pos);
            // Ids start at 1, so 0 marks a change that removes nothing, and the erase below then
            // matches no row.
            int removed = 0;
            switch (change.op) {
            case Op::DeleteShown:
                removed = shown[at];
                grid.DeleteItem(removed);
                break;
            case Op::DeleteSelected:
                removed = shown[at];
                grid.SetCurSel(static_cast<int>(at));
                grid.DeleteItem(removed);
                // The selection moves to the row after it.
                EXPECT_EQ(grid.GetSelectedItem(), shown[at + 1]);
                break;
            case Op::DeleteHidden:
                // Finds the first row that the filter hides. Under "7" that is r1, because r0 went
                // in the third round.
                for (const auto& [id, text] : rows)
                    if (removed == 0 && text.find(filtered) == std::string::npos)
                        removed = id;
                grid.DeleteItem(removed);
                break;
            case Op::Append:
                rows.emplace_back(Fill({{change.text}}, name)[0], change.text);
                break;
            case Op::Filter:
                // The record's filter changes along with the edit's text, so later changes in the
                // same round already count positions among the newly shown rows.
                filtered = change.text;
                filter->SetWindowText(change.text);
                break;
            }
            std::erase_if(rows, [removed](const auto& row) { return row.first == removed; });
            if (removed != 0)
                gone.push_back(removed);
        }
        platform::test::ProcessEvents();
        const std::vector<int> shown = shownRows();
        // The loops below index by this count, so a mismatch ends the test here.
        ASSERT_EQ(grid.GetItemCount(), static_cast<int>(shown.size()));
        // Asked from the bottom up first, so that a far row is found before the rows above it.
        for (int pos = static_cast<int>(shown.size()) - 1; pos >= 0; --pos)
            EXPECT_EQ(grid.GetRowIndex(shown[static_cast<size_t>(pos)]), pos);
        for (int pos = 0; pos < static_cast<int>(shown.size()); ++pos) {
            const int id = shown[static_cast<size_t>(pos)];
            EXPECT_EQ(grid.GetRowId(pos), id) << pos;
            // The sequence column must read one more than the position, so a row whose position
            // was left stale shows up here too.
            EXPECT_EQ(grid.GetItemText(id, 0).str(), std::to_string(pos + 1)) << pos;
            EXPECT_EQ(grid.GetItemText(id, name).str(),
                      std::find_if(rows.begin(), rows.end(), [id](const auto& row) {
                          return row.first == id;
                      })->second);
        }
        for (const int id : gone)
            EXPECT_EQ(grid.FindRow(id), nullptr);
    }
}

TEST_F(GridDataTest, TakingTheSelectedRowOffALongListSetsPositionsOnlyNearIt)
{
    Create();
    struct Work {
        long long positions;
        long long passes;
    };
    std::vector<Work> work;
    // Two lengths are used because a cost that grows with the list would show as a difference
    // between them.
    for (const int count : {400, 4000}) {
        SCOPED_TRACE(count);
        CMyListCtrl list;
        ASSERT_TRUE(list.Create(WS_VISIBLE, CRect(0, 0, 600, 300), &parent, kGridId + 1));
        list.InsertColumn(0, nullptr, 0, 0, 0);
        list.InsertColumn(1, "name", 0, 0, 0);
        list.BeginUpdate();
        // Each row's text is its original position, so after the removal it still tells which row
        // is being looked at.
        for (int n = 0; n < count; ++n)
            list.SetItemText(list.InsertItem(-1, nullptr), 1, CString(std::to_string(n)));
        list.EndUpdate();
        list.SetCurSel(count / 2);
        platform::test::ProcessEvents();
        // The counters only grow, so their values are noted after filling, selecting and the
        // pending messages, and the differences cover the deletion alone.
        const long long positions = list.Model().PositionsSet();
        const long long passes = list.Model().ChainPasses();
        list.DeleteItem(list.GetSelectedItem());
        platform::test::ProcessEvents();
        // What the rows in view show, and the row taking the removed one's place.
        EXPECT_EQ(list.GetItemText(list.GetSelectedItem(), 1).str(), std::to_string(count / 2 + 1));
        EXPECT_EQ(list.GetItemText(list.GetSelectedItem(), 0).str(), std::to_string(count / 2 + 1));
        // The work is recorded before the far row is asked for, because that question sets
        // positions too and would add to the count.
        work.push_back({list.Model().PositionsSet() - positions, list.Model().ChainPasses() - passes});
        // A row far below is set when it is asked for.
        EXPECT_EQ(list.GetRowIndex(list.GetRowId(count - 2)), count - 2);
        EXPECT_EQ(list.GetItemText(list.GetRowId(count - 2), 1).str(), std::to_string(count - 1));
        list.DestroyWindow();
    }
    // Only the rows in view were set again, as many for the long list as for the short one.
    EXPECT_EQ(work[0].passes, 0);
    EXPECT_EQ(work[1].passes, 0);
    EXPECT_EQ(work[1].positions, work[0].positions);
    // Equal counts could still both be large, so the number is also held below 40, far under the
    // 2000 or so rows that follow the removed one in the long list.
    EXPECT_LT(work[1].positions, 40);
}
