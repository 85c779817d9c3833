// A tour of the menu's list pages as a new user opens their records: on every page that lists
// rows, a double click on the first row opens what that row is, and the window that opens shows
// it: one of the row's values (a number, a code, a name) stands in it, and no other number of
// the same kind in the place of the row's own; closed untouched, it asks nothing. Which pages list
// no rows and which open no window are known, listed below: a page that changes either fails.

#include "tests/walkthrough/TileTourSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace row_editor_tour_walk
{

using namespace tile_tour;

// Pages whose double click opens something other than the row's record, or whose sample row
// names a record the stand-in's books do not hold, by tile id, and why.
struct UncheckedPage {
    int tileId;
    const char* reason;
};

constexpr UncheckedPage kUncheckedPages[] = {
    {243, "a customer's total opens the list of that customer's waybills, which does not repeat the name"},
    {244, "an order's profit opens the list of that order's expenses, which does not repeat its number"},
};

const char* WhyUnchecked(int tileId)
{
    for (const UncheckedPage& page : kUncheckedPages)
        if (page.tileId == tileId)
            return page.reason;
    return nullptr;
}

// Pages that list no rows for the administrator: 物流蓝页 and the settings pages hold no list, and
// the stand-in's books give 波次管理, 费用项维护, 审批管理, 界面设置 and 角色管理 none to show.
constexpr int kPagesWithoutRows[] = {147, 167, 275, 296, 325, 326, 327, 328, 329};

// Pages whose first row's double click opens no window: lists of stock, fees, report figures,
// logs and lines, and masters whose records open from their tool buttons only.
constexpr int kPagesWithoutRowEditor[] = {104, 117, 118, 119, 122, 123, 134, 137, 138, 144, 145,
                                          146, 151, 152, 158, 175, 177, 179, 207, 222, 230, 234,
                                          239, 281, 287, 299, 300, 306, 358, 360, 362, 366};

template <size_t N> bool Holds(const int (&tiles)[N], int tileId)
{
    return std::find(std::begin(tiles), std::end(tiles), tileId) != std::end(tiles);
}

// A date, a time or an amount: an empty editor shows today's date and zero amounts as well.
bool IsDateOrAmount(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '.' || c == ' ' ||
               c == '/';
    });
}

// What of the row an editor of its record may show: its texts long enough to tell records
// apart, dates and amounts left out.
std::vector<std::string> RowValues(const GridRow& row)
{
    std::vector<std::string> values;
    for (const Spot& cell : row.cells)
        if (cell.text.size() >= 4 && !IsDateOrAmount(cell.text))
            values.push_back(cell.text);
    return values;
}

// The texts the window shows, its edit boxes' included.
std::vector<std::string> TextsOf(Walkthrough& w, HWND top)
{
    std::vector<std::string> texts;
    for (const Spot& s : w.Texts())
        if (w.Root(s.window) == top)
            texts.push_back(s.text);
    return texts;
}

bool ShowsAny(const std::vector<std::string>& shown, const std::vector<std::string>& values)
{
    return std::any_of(values.begin(), values.end(), [&](const std::string& value) {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const std::string& text) { return text.find(value) != std::string::npos; });
    });
}

// A document number: two or more letters, then digits only ("HZ2612170001").
std::string NumberPrefix(const std::string& text)
{
    size_t letters = 0;
    while (letters < text.size() && std::isupper(static_cast<unsigned char>(text[letters])))
        ++letters;
    const bool digits = letters < text.size() &&
                        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(letters), text.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return letters >= 2 && digits ? text.substr(0, letters) : std::string();
}

// The document number of the row's kind that the editor shows in place of the row's own: the
// editor opened another record than the row's.
std::string OtherNumberShown(const std::vector<std::string>& shown, const std::vector<std::string>& values)
{
    for (const std::string& value : values) {
        const std::string prefix = NumberPrefix(value);
        if (prefix.empty() || ShowsAny(shown, {value}))
            continue;
        for (const std::string& text : shown)
            for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
                if (const std::string number = text.substr(at, value.size());
                    NumberPrefix(number) == prefix && number.size() == value.size())
                    return number;
    }
    return {};
}

// Closes the editor by its 退出, else its caption's close mark. Nothing was typed in it, so it
// must close without asking; a question (a box of its own with 否, not a cell of the page that
// reads the same) fails the tour and is answered 否 so that the tour goes on.
void CloseEditor(Walkthrough& w, HWND main, HWND editor)
{
    const Spot leave = w.Find("退出", editor);
    const Spot mark = w.Find("×", editor);
    if (leave)
        w.ClickAt(leave.Centre());
    else if (mark)
        w.ClickAt(mark.Centre());
    else
        ASSERT_TRUE(w.WaitUntil([editor] { return PostMessage(editor, WM_CLOSE, 0, 0) != FALSE; }));
    bool asked = false;
    ASSERT_TRUE(w.WaitFor([&] {
        for (const Spot& s : w.Texts())
            if (s.text == "否" && w.Root(s.window) != editor && w.Root(s.window) != main) {
                w.ClickAt(s.Centre());
                asked = true;
                return false;
            }
        return TextsOf(w, editor).empty();
    })) << "the editor did not close";
    EXPECT_FALSE(asked) << "the editor asked about input as it closed, though nothing was typed in it";
}

class RowEditorTour : public ::testing::TestWithParam<TourStretch>
{
};

// Shows: on every list page of the menu, a few pages at a time, a double click on the first row opens an editor that shows that row's number or code and closes untouched without a question; the pages without rows or without a row editor are the known ones
TEST_P(RowEditorTour, TheEditorOfTheFirstRowShowsThatRow)
{
    Walkthrough walk(1600, 900);
    const TourStretch stretch = GetParam();
    walk.Run([&stretch](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        const Spot homeTab = w.Expect("首页");
        const HWND main = w.Root(homeTab.window);
        const std::vector<TourTile> shown = TilesUnder(w, stretch.heading);
        const auto from = shown.begin() + static_cast<std::ptrdiff_t>(std::min(stretch.first, shown.size()));
        const auto to = shown.begin() +
                        static_cast<std::ptrdiff_t>(std::min(stretch.first + kTilesPerStretch, shown.size()));
        for (const TourTile& tile : std::vector<TourTile>(from, to)) {
            SCOPED_TRACE(platform::GbkToUtf8String(tile.caption) + " (" + std::to_string(tile.id) + ")");
            if (tile.designer || !tile.hasPage)
                continue;
            const Spot face = TileInSight(w, homeTab, tile);
            ASSERT_TRUE(face) << "the tile did not come into sight";
            w.ClickAt(face.Centre());
            bool box = false;
            const Spot tab = TabOrBox(w, homeTab, tile, &box);
            ASSERT_TRUE(tab) << "neither its tab nor the box showed";
            ASSERT_FALSE(box);
            (void)w.WaitUntilDone();
            const HWND grid = w.Grid(std::string(), main);
            const DrawnRows rows = grid != nullptr ? w.Rows(grid) : DrawnRows();
            const bool listsRows = !rows.empty() && rows.front().cells.size() > 1;
            EXPECT_EQ(listsRows, !Holds(kPagesWithoutRows, tile.id))
                << (listsRows ? "the page lists rows now" : "the page lists no rows");
            if (listsRows) {
                const GridRow first = rows.front();
                const std::vector<std::string> values = RowValues(first);
                // A window opened by the double click is one that was not shown before it: under a
                // window manager the topmost window may be another already (a hint, a notice).
                std::set<HWND> shownBefore;
                for (const Spot& spot : w.Texts())
                    shownBefore.insert(w.Root(spot.window));
                w.DoubleClickAt(first.cells[std::min<size_t>(2, first.cells.size() - 1)].Centre());
                (void)w.WaitUntilDone();
                HWND front = main;
                for (const Spot& spot : w.Texts())
                    if (const HWND root = w.Root(spot.window); !shownBefore.contains(root)) {
                        front = root;
                        break;
                    }
                const bool opened = front != main;
                EXPECT_EQ(opened, !Holds(kPagesWithoutRowEditor, tile.id))
                    << (opened ? "the first row's double click opens a window now"
                               : "the first row's double click opened no window");
                if (opened) {
                    w.SavePng(front, "row-editor-" + std::to_string(tile.id));
                    const std::vector<std::string> texts = TextsOf(w, front);
                    if (WhyUnchecked(tile.id) == nullptr) {
                        EXPECT_TRUE(ShowsAny(texts, values)) << "the editor shows none of " << Joined(values)
                                                             << "; it shows " << Joined(texts);
                        EXPECT_EQ(OtherNumberShown(texts, values), "")
                            << "the editor shows another record than the row's " << Joined(values);
                    }
                    CloseEditor(w, main, front);
                }
            }
            CloseTileTab(w, homeTab, tab.window, tile.title);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Groups, RowEditorTour, ::testing::ValuesIn(Stretches()), StretchName);

} // namespace row_editor_tour_walk
