// Rows appended in bulk leave the grid exactly as the per-cell setters do.

#include "tests/Tavo/controls/grid/GridFixture.h"

#include "Tavo/controls/grid/GridRowAppender.h"

#include <map>
#include <string>

namespace
{

class GridRowAppenderTest : public GridTest
{
  protected:
    // Everything a fill decides: the shown rows with their texts and values, the totals and the
    // value menus of the columns from `first` on.
    std::vector<std::string> Snapshot(int first)
    {
        std::vector<std::string> lines;
        lines.push_back("shown " + std::to_string(grid.GetItemCount()));
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            const int id = grid.GetRowId(pos);
            std::string line = grid.GetItemText(id, 0).str();
            for (int c = first; c < grid.GetColumnCount(); ++c)
                line += "|" + grid.GetItemText(id, c).str() + "=" + grid.GetItemValue(id, c).str();
            lines.push_back(line);
        }
        for (int c = first; c < grid.GetColumnCount(); ++c) {
            const ColumnInfo* column = grid.GetColumn(c);
            std::string line =
                column->Name().str() + " total " + grid.GetColumnTotal(column->Name().str().c_str());
            for (const auto& [text, n] :
                 std::map<std::string, int>(column->Values().begin(), column->Values().end()))
                line += " " + text + "x" + std::to_string(n);
            lines.push_back(line);
        }
        return lines;
    }

    void FillByCell(const std::vector<std::vector<const char*>>& rows, int first, bool values)
    {
        grid.BeginUpdate();
        for (const auto& cells : rows) {
            const int id = grid.InsertItem(-1, nullptr);
            for (size_t i = 0; i < cells.size(); ++i) {
                if (values)
                    grid.SetItemValue(id, first + static_cast<int>(i), cells[i]);
                else
                    grid.SetItemText(id, first + static_cast<int>(i), cells[i]);
            }
        }
        grid.EndUpdate();
    }

    void FillInBulk(const std::vector<std::vector<const char*>>& rows, int first, bool values)
    {
        grid.BeginUpdate();
        CGridRowAppender appender(grid);
        for (const auto& cells : rows) {
            appender.AddRow();
            for (size_t i = 0; i < cells.size(); ++i) {
                if (values)
                    appender.SetValue(first + static_cast<int>(i), cells[i]);
                else
                    appender.SetText(first + static_cast<int>(i), cells[i]);
            }
        }
        grid.EndUpdate();
    }
};

TEST_F(GridRowAppenderTest, LeavesTheGridAsTheCellSettersDo)
{
    Create(0x20000000 | 0x40000);
    AddSequence();
    const int money = AddColumn("amount", "money", "text", 0x10);
    AddColumn("qty", "int", "text", 0x10);
    const int name = AddColumn("name");
    CEdit* filter = AddFilter(name);
    const std::vector<std::vector<const char*>> rows = {{"1.5", "7", "Apple"},
                                                        {"2.25", "abc", "banana"},
                                                        {"", "-2", "apple pie"},
                                                        {"0.1", "3", ""},
                                                        {"-4", "1", "Pear"}};
    struct Case {
        const char* filterText;
        bool values;
    };
    // Rows the filter rejects are hidden while they fill, with their amounts out of the totals.
    const Case cases[] = {{"", false}, {"APP", false}, {"zzz", false}, {"", true}, {"an", true}};
    // Emptying the grid keeps its value menus; each fill starts from none here.
    const auto empty = [&] {
        grid.DeleteAllItems(1);
        grid.GetColumn(name)->ClearValues();
    };
    for (const Case& c : cases) {
        filter->SetWindowText(c.filterText);
        empty();
        FillByCell(rows, money, c.values);
        const std::vector<std::string> byCell = Snapshot(money);
        empty();
        FillInBulk(rows, money, c.values);
        EXPECT_EQ(Snapshot(money), byCell) << "filter '" << c.filterText << "' values " << c.values;
    }
    // The fill did something worth comparing.
    filter->SetWindowText("APP");
    empty();
    FillInBulk(rows, money, false);
    EXPECT_EQ(grid.GetItemCount(), 2);
    EXPECT_EQ(grid.GetColumnTotal("amount"), "1.5");
    EXPECT_EQ(grid.GetColumn(name)->Values().size(), 4u);
}

TEST_F(GridRowAppenderTest, RowsFollowRowsAlreadyListedAndKeepTheirIds)
{
    Create(0);
    AddSequence();
    const int name = AddColumn("name");
    const std::vector<int> before = Fill({{"a"}, {"b"}}, name);
    grid.BeginUpdate();
    CGridRowAppender appender(grid);
    const int id = appender.AddRow();
    appender.SetText(name, "c");
    // Columns that do not exist are ignored, as the per-cell setters ignore them.
    appender.SetText(name + 5, "lost");
    appender.SetValue(-1, "lost");
    grid.EndUpdate();
    EXPECT_EQ(ColumnTexts(name), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(grid.GetRowIndex(id), 2);
    EXPECT_GT(id, before.back());
    EXPECT_EQ(grid.GetItemText(id, 0), CString("3"));
}

// Rows land in runs of cells of growing size, and rows added after deletions take freed places in
// earlier runs: every appended row must write its own cells and no other row's.
TEST_F(GridRowAppenderTest, EachRowWritesItsOwnCellsWhereverItLands)
{
    Create(0);
    AddSequence();
    const int name = AddColumn("name");
    const int code = AddColumn("code");
    std::map<int, std::string> expected;
    const auto append = [&](int count, const std::string& tag) {
        grid.BeginUpdate();
        CGridRowAppender appender(grid);
        for (int i = 0; i < count; ++i) {
            const int id = appender.AddRow();
            const std::string text = tag + std::to_string(i);
            appender.SetText(name, CString(text));
            appender.SetText(code, CString("c" + text));
            expected[id] = text;
        }
        grid.EndUpdate();
    };
    append(1100, "a");
    // Free places spread over the first runs and the last one.
    std::vector<int> gone;
    for (const auto& [id, text] : expected) {
        if (id % 7 == 0 || (id > 1000 && id % 3 == 0))
            gone.push_back(id);
    }
    for (const int id : gone) {
        grid.DeleteItem(id);
        expected.erase(id);
    }
    append(static_cast<int>(gone.size()) + 50, "b");
    ASSERT_EQ(grid.GetItemCount(), static_cast<int>(expected.size()));
    for (const auto& [id, text] : expected) {
        ASSERT_EQ(grid.GetItemText(id, name).str(), text) << id;
        ASSERT_EQ(grid.GetItemText(id, code).str(), "c" + text) << id;
    }
}

} // namespace
