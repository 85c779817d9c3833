// The T-order page's row colours: the row by state and flags in the rules' order, the state and
// money columns' own colours, the list base's invalid and closed rows over the page's, marked and
// checked rows last, the company's "no colours" option, and column colours worked out once per
// set of columns rather than per row.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// Writes values into one order's record, has the page format that row, and compares the colours
// left in the grid's cells with fixed RGB values. Format does the writing and reading for the rule
// tests, while the tests after them call FormatRow and ColorMarkedRow directly. The record stays
// with the opened page, so a value written by one step is still there for the next one unless it
// is overwritten.
class TOrderColoursTest : public TOrderPageTest
{
  protected:
    // text and back come from the order_number cell, which stands for the row's own colours, while
    // stateBack comes from the tos cell, which has a column colour of its own.
    struct Shown {
        COLORREF text;
        COLORREF back;
        COLORREF stateBack;
        COLORREF typeBack;
    };
    // The order's row after its record took the values and the row was formatted again.
    static Shown Format(CRZTMSTOrderMgSubDlg& page, const char* number,
                        const std::vector<std::pair<const char*, const char*>>& values, bool ticked = false)
    {
        CMyListCtrl* grid = Grid(page);
        const int rowId = RowOf(page, number);
        CRZTable* record = grid->GetItemData(rowId);
        for (const auto& [name, value] : values)
            record->SetValue(name, value);
        // The tick is written in both directions, so a row ticked by an earlier case is unticked
        // before it is formatted again.
        grid->SetCheck(rowId, 0, ticked ? 1 : 0);
        page.FormatRow(grid, rowId, record);
        RowInfo* row = grid->FindRow(rowId);
        // Cells are reached through the m_index of the column found by name, so the expectations
        // do not depend on where a column stands.
        const auto cell = [&](const char* column) {
            return row->Cell(grid->FindColumnByName(column)->m_index);
        };
        return {cell("order_number")->m_textColor, cell("order_number")->m_bkColor, cell("tos")->m_bkColor,
                cell("order_type")->m_bkColor};
    }
};

TEST_F(TOrderColoursTest, RowsFollowTheRulesInTheirOrder)
{
    using Values = std::vector<std::pair<const char*, const char*>>;
    // All cases share one record, so the five flags go back to 0 before each case. The state is
    // not in this list, which is why each case names its own tos.
    const Values plain = {
        {"is_invalid", "0"}, {"is_verified", "0"}, {"is_closed", "0"}, {"urgent", "0"}, {"is_marked", "0"}};
    struct Case {
        const char* name;
        Values values;
        bool ticked;
        COLORREF text;
        COLORREF back;
        COLORREF stateBack;
    };
    // The cases fix which rule wins. Urgency turns a waiting row red, but does nothing for an
    // arrived order and gives way to is_verified. The is_invalid flag greys the row and leaves the
    // state cell at 251,160,195, while the state "invalid" greys that cell too. A back of 0 is
    // what the cell holds when no rule sets a background.
    const Case cases[] = {
        {"waiting", {{"tos", "w"}}, false, RGB(10, 10, 10), RGB(255, 204, 204), RGB(251, 160, 195)},
        {"delivered", {{"tos", "d"}}, false, RGB(10, 10, 10), RGB(152, 245, 152), RGB(251, 160, 195)},
        {"finished", {{"tos", "o"}}, false, RGB(10, 10, 10), RGB(254, 255, 204), RGB(251, 160, 195)},
        {"draft", {{"tos", "draft"}}, false, RGB(10, 10, 10), RGB(252, 157, 153), RGB(251, 160, 195)},
        {"a state without a rule", {{"tos", "arrived"}}, false, RGB(10, 10, 10), 0, RGB(251, 160, 195)},
        {"urgent",
         {{"tos", "w"}, {"urgent", "2"}},
         false,
         RGB(250, 250, 250),
         RGB(233, 71, 41),
         RGB(251, 160, 195)},
        {"urgent but arrived",
         {{"tos", "arrived"}, {"urgent", "1"}},
         false,
         RGB(10, 10, 10),
         0,
         RGB(251, 160, 195)},
        {"urgent and verified",
         {{"tos", "w"}, {"urgent", "1"}, {"is_verified", "1"}},
         false,
         RGB(10, 10, 10),
         RGB(220, 226, 241),
         RGB(251, 160, 195)},
        // The list base's closed colours replace the page's.
        {"closed",
         {{"tos", "o"}, {"is_closed", "1"}},
         false,
         RGB(80, 80, 80),
         RGB(204, 204, 204),
         RGB(251, 160, 195)},
        {"invalid flag on a waiting order",
         {{"tos", "w"}, {"is_invalid", "1"}},
         false,
         RGB(128, 128, 128),
         RGB(250, 250, 250),
         RGB(251, 160, 195)},
        {"invalid state",
         {{"tos", "invalid"}},
         false,
         RGB(128, 128, 128),
         RGB(250, 250, 250),
         RGB(250, 250, 250)},
        {"ticked", {{"tos", "w"}}, true, RGB(10, 10, 10), RGB(192, 255, 192), RGB(251, 160, 195)},
        {"marked, ticked and invalid",
         {{"tos", "w"}, {"is_marked", "1"}, {"is_invalid", "1"}},
         true,
         RGB(55, 255, 255),
         RGB(200, 0, 0),
         RGB(251, 160, 195)},
        {"marked 0 is not marked",
         {{"tos", "w"}, {"is_marked", "0"}},
         false,
         RGB(10, 10, 10),
         RGB(255, 204, 204),
         RGB(251, 160, 195)},
    };
    auto page = OpenOrderPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's pairs follow the plain ones and are written in that order, so the later value
        // stands: for "urgent" the record first gets urgent 0 and then 2.
        Values values = plain;
        values.insert(values.end(), c.values.begin(), c.values.end());
        const Shown shown = Format(*page, "TO2612100101", values, c.ticked);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.back, c.back);
        EXPECT_EQ(shown.stateBack, c.stateBack);
    }
}

TEST_F(TOrderColoursTest, WithoutColoursOnlyTheListBaseAndTheMarksColour)
{
    // The option is set before the page opens, so the opening and each later format run under it.
    env.rowColoringOff = true;
    auto page = OpenOrderPage();
    const Shown waiting =
        Format(*page, "TO2612100101", {{"tos", "w"}, {"is_closed", "0"}, {"is_marked", "0"}});
    EXPECT_NE(waiting.back, RGB(255, 204, 204));
    EXPECT_NE(waiting.stateBack, RGB(251, 160, 195));
    const Shown closed = Format(*page, "TO2612100101", {{"tos", "o"}, {"is_closed", "1"}});
    EXPECT_EQ(closed.back, RGB(204, 204, 204));
    // is_closed goes back to 0 because the step before left 1 in the record; the red background
    // can then come only from the mark.
    const Shown marked = Format(*page, "TO2612100101", {{"is_closed", "0"}, {"is_marked", "1"}});
    EXPECT_EQ(marked.back, RGB(200, 0, 0));
}

TEST_F(TOrderColoursTest, ColumnColoursAreWorkedOutOncePerSetOfColumns)
{
    auto page = OpenOrderPage();
    // The count is taken after opening, which may already have built the colours once.
    const int builds = page->ColumnColourBuilds();
    CMyListCtrl* grid = Grid(*page);
    for (int pass = 0; pass < 3; ++pass)
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            // The loop runs over positions, but FormatRow and GetItemData take row ids, so each
            // position is translated first.
            const int rowId = grid->GetRowId(pos);
            page->FormatRow(grid, rowId, grid->GetItemData(rowId));
        }
    // Three passes over the list must add no build; a build per row would raise the count by three
    // times the number of rows.
    EXPECT_EQ(page->ColumnColourBuilds(), builds);
    EXPECT_LE(builds, 1);
}

} // namespace

TEST_F(TOrderColoursTest, OnlyAMarkedOrderTakesTheMarkedColours)
{
    auto page = OpenOrderPage();
    CMyListCtrl* grid = Grid(*page);
    const int rowId = RowOf(*page, "TO2612100101");
    CRZTable* record = grid->GetItemData(rowId);
    // "1" and "2" mark the row, while zero, an empty value, a negative number and a letter do not.
    const struct {
        const char* isMarked;
        bool marked;
    } cases[] = {{"1", true}, {"2", true}, {"0", false}, {"", false}, {"-1", false}, {"x", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isMarked);
        // Both colours are reset to recognisable values before each call. After "2" has left the
        // marked colours on the row, the "0" case still has to find 1,2,3 and 4,5,6, which shows
        // that an unmarked row is not touched.
        grid->SetRowTextColor(rowId, RGB(1, 2, 3));
        grid->SetRowBkColor(rowId, RGB(4, 5, 6));
        record->SetValue("is_marked", c.isMarked);
        EXPECT_EQ(page->ColorMarkedRow(grid, rowId, record), c.marked);
        const auto* cell = grid->FindRow(rowId)->Cell(grid->FindColumnByName("order_number")->m_index);
        EXPECT_EQ(cell->m_textColor, c.marked ? RGB(55, 255, 255) : RGB(1, 2, 3));
        EXPECT_EQ(cell->m_bkColor, c.marked ? RGB(200, 0, 0) : RGB(4, 5, 6));
    }
}
