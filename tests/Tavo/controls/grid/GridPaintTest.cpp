// What the data grid paints: header, row backgrounds by state, totals bar, scroll bars.

#include "tests/Tavo/controls/grid/GridFixture.h"

#include "Tavo/controls/grid/GridRowAppender.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

namespace test = platform::test;

namespace
{

class GridPaintTest : public GridTest
{
  protected:
    COLORREF RowPixel(const test::Snapshot& shot, int pos, int column)
    {
        const ColumnInfo* info = grid.GetColumn(column);
        const int y = grid.GetBodyTop() + pos * grid.GetRowHeight() + 3;
        return shot.Pixel(info->m_rect.right - 6, y);
    }
};

} // namespace

TEST_F(GridPaintTest, RowBackgroundsFollowSelectionChecksAndGreying)
{
    grid.m_showTotals = 1;
    Create();
    AddSequence();
    const int name = AddColumn("name");
    AddColumn("amount", "money", "text", 0x10);
    const std::vector<int> ids = Fill({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, name);
    grid.SetCurSel(0);
    grid.SetCheck(ids[1], name, 1);
    grid.Model().FindRow(ids[2])->m_flags = GRID_ROW_GREYED;
    grid.SetItemBkColor(ids[3], name, RGB(200, 100, 50));
    grid.Redraw();
    const test::Snapshot shot = test::RenderWindow(grid.m_hWnd);
    EXPECT_EQ(shot.Pixel(grid.GetColumn(name)->m_rect.left + 3, 3), RGB(185, 226, 240));
    EXPECT_EQ(RowPixel(shot, 0, name), RGB(31, 77, 147));
    EXPECT_EQ(RowPixel(shot, 1, name), RGB(155, 205, 155));
    EXPECT_EQ(RowPixel(shot, 2, name), RGB(185, 226, 240));
    EXPECT_EQ(RowPixel(shot, 3, name), RGB(200, 100, 50));
    // The selected row with a tick still shows the selection.
    grid.SetCheck(ids[0], name, 1);
    const test::Snapshot again = test::RenderWindow(grid.m_hWnd);
    EXPECT_EQ(RowPixel(again, 0, name), RGB(31, 77, 147));
    const CRect totals = grid.GetTotalsRect();
    ASSERT_GT(totals.Height(), 0);
    EXPECT_EQ(again.Pixel(5, totals.top + 4), RGB(185, 226, 240));
    EXPECT_GT(again.CountDifferent(CRect(grid.GetColumn(2)->m_rect.left, totals.top,
                                         grid.GetColumn(2)->m_rect.right - 2, totals.bottom - 1),
                                   RGB(185, 226, 240)),
              10); // the total "10" is drawn
}

TEST_F(GridPaintTest, BarsAppearWhenContentDoesNotFit)
{
    Create(0, 300, 200);
    AddSequence();
    const int name = AddColumn("name", "string", "text", 0, 200);
    Fill({{"a"}, {"b"}}, name);
    EXPECT_FALSE(grid.IsVScrollShown());
    EXPECT_FALSE(grid.IsHScrollShown());
    EXPECT_EQ(grid.GetBodyHeight(), 200 - grid.GetHeaderHeight() + 2);
    grid.SetColumnWidth(name, 400);
    EXPECT_TRUE(grid.IsHScrollShown());
    std::vector<std::vector<const char*>> rows(12, std::vector<const char*>{"x"});
    Fill(rows, name);
    EXPECT_TRUE(grid.IsVScrollShown());
    const test::Snapshot shot = test::RenderWindow(grid.m_hWnd);
    EXPECT_EQ(shot.Pixel(300 - 8, 200 - 8), RGB(192, 192, 192)); // the corner
}

TEST_F(GridPaintTest, ScrollingByOneRowMatchesAFullRepaint)
{
    Create(0, 300, 150);
    AddSequence();
    const int name = AddColumn("name");
    std::vector<std::vector<const char*>> rows;
    const char* texts[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    for (const char* t : texts)
        rows.push_back({t});
    Fill(rows, name);
    grid.ScrollDownOneRow();
    grid.ScrollDownOneRow();
    grid.ScrollUpOneRow();
    const test::Snapshot scrolled = test::RenderWindow(grid.m_hWnd);
    grid.RefreshBody();
    const test::Snapshot repainted = test::RenderWindow(grid.m_hWnd);
    EXPECT_EQ(grid.Model().VisibleIndex(grid.GetTopRow()), 1);
    EXPECT_EQ(scrolled.argb, repainted.argb);
}

// What the wheel's scroll leaves on the screen is read back by its drawn texts: after each turn
// they are the texts and boxes a full repaint draws, the rows moved as well as the band painted.
TEST_F(GridPaintTest, TheWheelsScrollLeavesTheTextsAFullRepaintDraws)
{
    Create(0, 300, 150);
    AddSequence();
    const int name = AddColumn("name");
    std::vector<std::vector<const char*>> rows;
    const char* texts[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    for (const char* t : texts)
        rows.push_back({t});
    test::NoteDrawnTexts(true);
    Fill(rows, name);
    test::ProcessEvents();
    const auto shown = [this] {
        std::vector<std::string> lines;
        for (const test::DrawnText& t : test::DrawnTexts(grid.m_hWnd))
            lines.push_back(t.text + " " + std::to_string(t.box.left) + "," + std::to_string(t.box.top) +
                            "-" + std::to_string(t.box.right) + "," + std::to_string(t.box.bottom));
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    struct Turn {
        int delta;
        int top; // the first row shown after it
    } turns[] = {{-120, 1}, {-360, 4}, {120, 3}, {240, 1}};
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.delta);
        test::Wheel(grid.m_hWnd, POINT{100, 60}, turn.delta);
        test::ProcessEvents();
        ASSERT_EQ(grid.Model().VisibleIndex(grid.GetTopRow()), turn.top);
        const std::vector<std::string> scrolled = shown();
        grid.RefreshBody();
        test::ProcessEvents();
        EXPECT_EQ(scrolled, shown());
        EXPECT_NE(std::find_if(scrolled.begin(), scrolled.end(),
                               [&](const std::string& line) { return line.rfind(texts[turn.top], 0) == 0; }),
                  scrolled.end());
    }
    test::NoteDrawnTexts(false);
}

// Ending a batch paints what a full repaint paints, whether or not the batch made the scroll
// bars appear, and a caption changed inside the batch shows.
class GridBatchPaintTest : public GridTest, public testing::WithParamInterface<std::pair<int, int>>
{
};

TEST_P(GridBatchPaintTest, EndingABatchShowsWhatAFullRepaintShows)
{
    const auto [rowsBefore, rowsAdded] = GetParam();
    Create(0, 300, 200);
    AddSequence();
    const int name = AddColumn("name", "string", "text", 0, 150);
    Fill(std::vector<std::vector<const char*>>(static_cast<size_t>(rowsBefore), {"前"}), name);
    grid.BeginUpdate();
    grid.GetColumn(name)->m_caption = "新标题";
    for (int i = 0; i < rowsAdded; ++i)
        grid.SetItemText(grid.InsertItem(-1, nullptr), name, "后");
    grid.EndUpdate();
    const test::Snapshot ended = test::RenderWindow(grid.m_hWnd);
    grid.Redraw();
    const test::Snapshot repainted = test::RenderWindow(grid.m_hWnd);
    EXPECT_EQ(ended.argb, repainted.argb);
}

// (rows before, rows added): the bar appears, stays, never shows.
INSTANTIATE_TEST_SUITE_P(Batches, GridBatchPaintTest,
                         testing::Values(std::pair{0, 30}, std::pair{30, 5}, std::pair{2, 1}));

// Ending a batch that only put rows after the last one paints what a full repaint paints: the
// screen's rows when they stay, and the bar, the row count and the sums the new rows change,
// from the top and from a scrolled screen.
struct AddedRowsCase {
    int rowsBefore;
    int rowsAdded;
    int scrolledBy;
};

class GridAddedRowsPaintTest : public GridTest, public testing::WithParamInterface<AddedRowsCase>
{
};

TEST_P(GridAddedRowsPaintTest, EndingABatchOfAddedRowsShowsWhatAFullRepaintShows)
{
    const AddedRowsCase c = GetParam();
    grid.m_showTotals = 1;
    Create(0, 300, 200);
    AddSequence();
    const int number = AddColumn("number", "string", "text", 0, 90);
    const int fee = AddColumn("fee", "money", "text", 0x10, 90);
    std::vector<std::vector<const char*>> before(static_cast<size_t>(c.rowsBefore), {"YD01", "1.50"});
    Fill(before, number);
    for (int i = 0; i < c.scrolledBy; ++i)
        grid.ScrollDownOneRow();
    grid.BeginUpdate();
    for (int i = 0; i < c.rowsAdded; ++i) {
        const int id = grid.InsertItem(-1, nullptr);
        grid.SetItemText(id, number, "YD02");
        grid.SetItemText(id, fee, "2.25");
    }
    grid.EndUpdateOfRowsAdded();
    const test::Snapshot ended = test::RenderWindow(grid.m_hWnd);
    // An empty batch lays out the bars and repaints everything.
    grid.BeginUpdate();
    grid.EndUpdate();
    const test::Snapshot repainted = test::RenderWindow(grid.m_hWnd);
    EXPECT_EQ(grid.GetItemCount(), c.rowsBefore + c.rowsAdded);
    EXPECT_EQ(ended.argb, repainted.argb);
}

// The bar appears; the screen is full before; the screen is full but for its last rows; the
// screen is scrolled; the bar never shows.
INSTANTIATE_TEST_SUITE_P(Batches, GridAddedRowsPaintTest,
                         testing::Values(AddedRowsCase{0, 30, 0}, AddedRowsCase{30, 5, 0},
                                         AddedRowsCase{5, 30, 0}, AddedRowsCase{30, 40, 3},
                                         AddedRowsCase{2, 1, 0}));

// Filtering paints the rows as a full repaint paints them, when the scroll bar goes and when it
// comes back.
TEST_F(GridPaintTest, FilteringShowsWhatAFullRepaintShows)
{
    Create(0x20000000, 300, 200);
    AddSequence();
    const int name = AddColumn("name", "string", "text", 0, 150);
    CEdit* filter = AddFilter(name);
    std::vector<std::vector<const char*>> rows(30, std::vector<const char*>{"甲"});
    rows[3] = {"乙"};
    rows[17] = {"乙"};
    Fill(rows, name);
    ASSERT_TRUE(grid.IsVScrollShown());
    const UINT filterId = static_cast<UINT>(filter->GetDlgCtrlID());
    for (const char* text : {"乙", ""}) {
        SCOPED_TRACE(text);
        filter->SetWindowText(text);
        grid.ApplyFilter(filterId);
        EXPECT_EQ(grid.IsVScrollShown() != FALSE, *text == '\0');
        const test::Snapshot filtered = test::RenderWindow(grid.m_hWnd);
        grid.Redraw();
        const test::Snapshot repainted = test::RenderWindow(grid.m_hWnd);
        // The body and totals below the filter row.
        size_t first = static_cast<size_t>(grid.GetBodyTop()) * 300;
        while (first < filtered.argb.size() && filtered.argb[first] == repainted.argb[first])
            ++first;
        EXPECT_EQ(first, filtered.argb.size()) << "x " << first % 300 << " y " << first / 300;
    }
}

// A column whose texts came in through the bulk path shows its value-menu mark at once, before
// anything has counted its texts; an emptied set shows none.
TEST_F(GridPaintTest, ValueMarkShowsForTextsAddedInBulk)
{
    Create(0x20000000 | 0x40000);
    AddSequence();
    const int name = AddColumn("name");
    AddFilter(name);
    grid.BeginUpdate();
    CGridRowAppender rows(grid);
    for (const char* text : {"B", "A", "B"}) {
        rows.AddRow();
        rows.SetText(name, text);
    }
    grid.EndUpdate();
    const ColumnInfo* column = grid.GetColumn(name);
    const CRect mark(column->m_rect.left + 4, 2, column->m_rect.left + 20, grid.GetHeaderHeight() - 2);
    grid.Redraw();
    const test::Snapshot marked = test::RenderWindow(grid.m_hWnd);
    marked.SavePng((std::string(::testing::TempDir()) + "grid_value_mark.png").c_str());
    EXPECT_GT(marked.CountDifferent(mark, RGB(185, 226, 240)), 10);
    grid.GetColumn(name)->ClearValues();
    grid.Redraw();
    const test::Snapshot plain = test::RenderWindow(grid.m_hWnd);
    EXPECT_EQ(plain.CountDifferent(mark, RGB(185, 226, 240)), 0);
}

// A text wider than its column widens the column, whether the rows come in a paint of the
// existing buffers or make the vertical bar appear, so that new buffers are painted.
TEST_F(GridPaintTest, AColumnGrowsToItsWidestTextWhicheverPaintShowsIt)
{
    struct Case {
        const char* name;
        size_t rows;
        int width;
        int fontPixels; // 0: the grid's own font
    };
    const Case cases[] = {{"a few rows", 2, 60, 0},
                          {"rows that need the bar", 20, 60, 0},
                          // Wider than 9 pixels a byte: a larger font's digits.
                          {"a large font", 2, 118, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Create(0, 600, 150);
        CFont large;
        if (c.fontPixels > 0) {
            large.CreateFont(-c.fontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                             "Arial");
            grid.SetCellFont(&large);
        }
        AddSequence();
        const int number = AddColumn("number", "string", "text", 0, c.width);
        std::vector<std::vector<const char*>> rows(c.rows, std::vector<const char*>{"DZ2026120001"});
        test::NoteDrawnTexts(true);
        Fill(rows, number);
        test::ProcessEvents();
        EXPECT_GT(CRect(grid.GetColumn(number)->m_rect).Width(), c.width);
        // The last paint shows every number whole.
        grid.Redraw();
        size_t whole = 0;
        for (const test::DrawnText& t : test::DrawnTexts(grid.m_hWnd)) {
            if (t.text == "DZ2026120001") {
                EXPECT_FALSE(t.cut);
                ++whole;
            }
        }
        EXPECT_GE(whole, std::min<size_t>(c.rows, 3));
        test::NoteDrawnTexts(false);
        grid.DestroyWindow();
        parent.DestroyWindow();
    }
}

// A list's refill empties the grid and adds the reply's rows in one batch, as a page's 查询 does:
// what shows then is the new rows, as a full repaint shows them, whether the rows before filled
// the screen (the bar stays) or not, and whether the reply brings as many rows or more.
struct RefillCase {
    const char* name;
    size_t rowsBefore;
    size_t rowsAfter;
};

class GridRefillPaintTest : public GridTest, public testing::WithParamInterface<RefillCase>
{
};

TEST_P(GridRefillPaintTest, ARefillInOneBatchShowsTheNewRowsAsAFullRepaint)
{
    const RefillCase c = GetParam();
    Create(0, 600, 150);
    AddSequence();
    const int number = AddColumn("number", "string", "text", 0, 120);
    Fill(std::vector<std::vector<const char*>>(c.rowsBefore, {"HZ-OLD"}), number);
    test::ProcessEvents();
    test::NoteDrawnTexts(true);
    grid.BeginUpdate();
    grid.DeleteAllItems(1);
    for (size_t i = 0; i < c.rowsAfter; ++i) {
        const int id = grid.InsertItem(-1, nullptr);
        grid.SetItemText(id, number, "HZ-NEW");
    }
    grid.EndUpdateOfRowsAdded();
    const test::Snapshot shown = test::RenderWindow(grid.m_hWnd);
    size_t fresh = 0;
    for (const test::DrawnText& t : test::DrawnTexts(grid.m_hWnd)) {
        EXPECT_NE(t.text, "HZ-OLD");
        fresh += t.text == "HZ-NEW" ? 1 : 0;
    }
    EXPECT_GE(fresh, std::min<size_t>(c.rowsAfter, 3));
    grid.Redraw();
    EXPECT_EQ(shown.argb, test::RenderWindow(grid.m_hWnd).argb);
    test::NoteDrawnTexts(false);
}

INSTANTIATE_TEST_SUITE_P(Refills, GridRefillPaintTest,
                         testing::Values(RefillCase{"as many rows, with the bar", 20, 20},
                                         RefillCase{"as many rows, no bar", 2, 2},
                                         RefillCase{"more rows, the bar comes", 2, 20},
                                         RefillCase{"fewer rows, the bar goes", 20, 2}),
                         [](const testing::TestParamInfo<RefillCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Where the texts in view widen their columns, the grid shows at once what a full repaint at the
// widened widths shows: the header's captions and lines over the widened columns, every number
// whole. The first fill, with and without the bar; rows added below short ones; a taller grid
// that brings a longer text into view (its header keeps its buffer, as the bar stays).
struct WidenedCase {
    const char* name;
    int rowsBefore; // short texts, shown before
    int rowsAdded;  // long texts
    int tallerTo;   // 0: the rows are added; otherwise the grid grows to this height instead
};

void PrintTo(const WidenedCase& c, std::ostream* out)
{
    *out << c.name;
}

class GridWidenedPaintTest : public GridTest, public testing::WithParamInterface<WidenedCase>
{
};

TEST_P(GridWidenedPaintTest, TheFirstPaintAfterColumnsWidenShowsTheWidenedColumns)
{
    const WidenedCase c = GetParam();
    constexpr int kWidth = 60;
    constexpr const char* kLong = "DZ2026120001";
    Create(0, 600, 150);
    AddSequence();
    const int number = AddColumn("number", "string", "text", 0, kWidth);
    const int party = AddColumn("party", "string", "text", 0, 100);
    std::vector<std::vector<const char*>> rows(static_cast<size_t>(c.rowsBefore), {"D1", "甲"});
    if (c.tallerTo > 0)
        rows[8] = {kLong, "乙"}; // below the screen until the grid grows; the bar shows either way
    Fill(rows, number);
    test::ProcessEvents();
    ASSERT_EQ(CRect(grid.GetColumn(number)->m_rect).Width(), kWidth) << "no long text in view yet";
    test::NoteDrawnTexts(true);
    if (c.tallerTo > 0) {
        grid.MoveWindow(0, 0, 600, c.tallerTo);
    } else {
        grid.BeginUpdate();
        for (int i = 0; i < c.rowsAdded; ++i) {
            const int id = grid.InsertItem(-1, nullptr);
            grid.SetItemText(id, number, kLong);
            grid.SetItemText(id, party, "丙");
        }
        grid.EndUpdateOfRowsAdded();
    }
    const test::Snapshot shown = test::RenderWindow(grid.m_hWnd);
    const std::vector<test::DrawnText> texts = test::DrawnTexts(grid.m_hWnd);
    const CRect widened = grid.GetColumn(number)->m_rect;
    EXPECT_GT(widened.Width(), kWidth);
    size_t whole = 0;
    bool captionOverWidened = false;
    for (const test::DrawnText& t : texts) {
        if (t.text == kLong) {
            EXPECT_FALSE(t.cut);
            ++whole;
        }
        // The captions stay on one line of the header, each over its column as widened.
        if (t.text == "number")
            captionOverWidened = t.box.top < grid.GetHeaderHeight() && t.box.right > widened.left + kWidth;
        if (t.text == "party") {
            EXPECT_GE(t.box.left, widened.right - 1);
        }
    }
    EXPECT_GE(whole, 1u);
    EXPECT_TRUE(captionOverWidened);
    grid.Redraw();
    const test::Snapshot repainted = test::RenderWindow(grid.m_hWnd);
    EXPECT_EQ(CRect(grid.GetColumn(number)->m_rect), widened) << "a full repaint asks for nothing more";
    EXPECT_EQ(shown.argb, repainted.argb);
    test::NoteDrawnTexts(false);
}

INSTANTIATE_TEST_SUITE_P(Widening, GridWidenedPaintTest,
                         testing::Values(WidenedCase{"first fill", 0, 2, 0},
                                         WidenedCase{"first fill with the bar", 0, 20, 0},
                                         WidenedCase{"rows added below", 2, 2, 0},
                                         WidenedCase{"a taller grid", 20, 0, 300}),
                         [](const testing::TestParamInfo<WidenedCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });
