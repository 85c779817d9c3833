// The head of the storekeeper's order editors at the two screen sizes people run the program
// at: the planned time shows every digit it shows whole, clear of its drop arrow, and a saved
// order's state stamp leaves the window's title and the form's title readable.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace stock_editor_head_walk
{

struct EditorAtSize {
    const char* name;
    const char* tile;
    const char* sample; // an order of the list
    const char* title;  // the form's title
    const char* plannedCaption;
    int width;
    int height;
};

const EditorAtSize kEditors[] = {
    {"stock_in_1366", "入库单", "RK202612170001", "杭州顺远物流有限公司【入库单】", "计划入库时间:", 1366,
     768},
    {"stock_in_1600", "入库单", "RK202612170001", "杭州顺远物流有限公司【入库单】", "计划入库时间:", 1600,
     900},
    {"stock_out_1366", "出库单", "CK202612170001", "杭州顺远物流有限公司【出库单】", "计划出库时间:", 1366,
     768},
    {"stock_out_1600", "出库单", "CK202612170001", "杭州顺远物流有限公司【出库单】", "计划出库时间:", 1600,
     900},
};

class StockEditorHead : public ::testing::TestWithParam<EditorAtSize>
{
};

// A stamp's red ink, far from the dark blue, white and grey the head's texts and boxes show in.
bool IsStampInk(COLORREF c)
{
    return GetRValue(c) > 150 && GetGValue(c) < 100 && GetBValue(c) < 100;
}

// Pixels of stamp ink in a screen rectangle of the window.
int StampInk(const platform::test::Snapshot& shot, const RECT& frame, const RECT& screen)
{
    int count = 0;
    for (int y = screen.top; y < screen.bottom; ++y)
        for (int x = screen.left; x < screen.right; ++x) {
            const int px = x - frame.left;
            const int py = y - frame.top;
            if (px >= 0 && py >= 0 && px < shot.width && py < shot.height && IsStampInk(shot.Pixel(px, py)))
                ++count;
        }
    return count;
}

// Where the form's title shows its letters (dark blue ink) in its row-wide box: the box around
// them, in screen coordinates; empty when none shows.
RECT TitleLetters(const platform::test::Snapshot& shot, const RECT& frame, const RECT& row)
{
    RECT letters{row.right, row.bottom, row.left, row.top};
    for (int y = row.top; y < row.bottom; ++y)
        for (int x = row.left; x < row.right; ++x) {
            const int px = x - frame.left;
            const int py = y - frame.top;
            if (px < 0 || py < 0 || px >= shot.width || py >= shot.height)
                continue;
            const COLORREF c = shot.Pixel(px, py);
            if (GetBValue(c) > 100 && GetRValue(c) < 90 && GetGValue(c) < 90) {
                letters.left = std::min(letters.left, static_cast<LONG>(x));
                letters.right = std::max(letters.right, static_cast<LONG>(x + 1));
                letters.top = std::min(letters.top, static_cast<LONG>(y));
                letters.bottom = std::max(letters.bottom, static_cast<LONG>(y + 1));
            }
        }
    return letters;
}

// The storekeeper's new order of the editor's kind for 杭州恒达纺织有限公司, its look-ups in; null
// where the list or the editor did not come.
HWND OpenNewOrder(Walkthrough& w, const EditorAtSize& c)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, c.tile);
    HWND list = w.Grid(c.sample);
    EXPECT_NE(list, nullptr);
    if (list == nullptr)
        return nullptr;
    ExpectIdle(w, list);
    w.Click("新建");
    w.ExpectWindow("客户选择");
    HWND customers = w.Grid("杭州恒达纺织有限公司");
    ExpectIdle(w, customers);
    w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
    HWND editor = w.Root(w.Expect(c.title).window);
    ExpectIdle(w, editor);
    return w.WaitUntilDone() ? editor : nullptr;
}

// Shows: a new stock order's planned time at both sizes: each digit whole, none under the drop arrow
TEST_P(StockEditorHead, ANewOrdersPlannedTimeShowsWholeDigits)
{
    const EditorAtSize& c = GetParam();
    Walkthrough walk(c.width, c.height);
    walk.Run([&c](Walkthrough& w) {
        const HWND editor = OpenNewOrder(w, c);
        ASSERT_NE(editor, nullptr);
        // The box beside the caption that shows the year first.
        const Spot caption = w.Expect(c.plannedCaption, editor);
        const int midY = (caption.box.top + caption.box.bottom) / 2;
        Spot box;
        for (const Spot& s : w.Texts())
            if (w.Root(s.window) == editor && s.box.left >= caption.box.right - 4 && s.box.top <= midY &&
                midY < s.box.bottom && s.text.size() == 4 && s.text.rfind("20", 0) == 0 &&
                (!box || s.box.left < box.box.left))
                box = s;
        ASSERT_TRUE(box) << "no date beside " << platform::GbkToUtf8String(c.plannedCaption);
        RECT client{};
        std::vector<platform::test::DrawnText> drawn;
        ASSERT_TRUE(w.WaitUntil([&] {
            GetClientRect(box.window, &client);
            drawn = platform::test::DrawnTexts(box.window);
            return !drawn.empty();
        }));
        // The drop arrow's width at the box's right end.
        const int arrowLeft = client.right - 17;
        std::string shown;
        for (const platform::test::DrawnText& piece : drawn) {
            shown += piece.text;
            EXPECT_FALSE(piece.cut) << "cut: " << piece.text << " of " << shown;
            EXPECT_LE(piece.box.right, arrowLeft) << "under the arrow: " << piece.text;
        }
        // Today's date and at least the hour and minute.
        EXPECT_GE(shown.size(), std::string("2026-12-3102:10").size()) << shown;
        w.SavePng(editor, std::string("stock-editor-new-") + c.name);
    });
}

// Shows: a saved stock order at both sizes: its state stamp in the head, clear of the window's and form's titles
TEST_P(StockEditorHead, ASavedOrdersStampLeavesTheTitlesReadable)
{
    const EditorAtSize& c = GetParam();
    Walkthrough walk(c.width, c.height);
    walk.Run([&c](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, c.tile);
        HWND list = w.Grid(c.sample);
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        w.DoubleClickAt(w.Rows(list)[RowOf(w, list, c.sample)].cells[3].Centre());
        const Spot formTitle = w.Expect(c.title);
        HWND editor = w.Root(formTitle.window);
        ExpectIdle(w, editor);
        ASSERT_TRUE(w.WaitUntilDone());
        const RECT frame = WindowRectOf(w, editor);
        // The window's title: the text in its caption band.
        Spot windowTitle;
        for (const Spot& s : w.Texts())
            if (w.Root(s.window) == editor && s.box.bottom <= frame.top + 32 && !s.text.empty() &&
                s.box.left < frame.left + 200)
                windowTitle = s;
        ASSERT_TRUE(windowTitle) << "no title in the caption band";
        const Spot firstRow = w.Expect("基本信息", editor);
        const platform::test::Snapshot shot = w.Render(editor);
        EXPECT_EQ(StampInk(shot, frame, windowTitle.box), 0)
            << "the stamp covers the window's title " << platform::GbkToUtf8String(windowTitle.text);
        const RECT letters = TitleLetters(shot, frame, formTitle.box);
        ASSERT_LT(letters.left, letters.right) << "the form's title shows no letters";
        EXPECT_EQ(StampInk(shot, frame, letters), 0) << "the stamp covers the form's title";
        // The stamp shows all the same, in the head above the form's first row.
        const RECT head{frame.left, frame.top, frame.right, firstRow.box.top};
        EXPECT_GT(StampInk(shot, frame, head), 200) << "no stamp in the head";
        w.SavePng(editor, std::string("stock-editor-saved-") + c.name);
    });
}

struct EditorAtFont {
    EditorAtSize editor;
    int fontSetting;
};

const EditorAtFont kEditorsAtFonts[] = {
    {kEditors[0], 0}, {kEditors[0], 2}, {kEditors[1], 0}, {kEditors[1], 2},
    {kEditors[2], 0}, {kEditors[2], 2}, {kEditors[3], 0}, {kEditors[3], 2},
};

class StockEditorDates : public ::testing::TestWithParam<EditorAtFont>
{
};

// A date box draws the year first.
bool IsYear(const std::string& text)
{
    return text.size() == 4 && text.rfind("20", 0) == 0 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Shows: a new stock order's date boxes at both sizes and the smallest and largest font: each date whole, none under the drop arrow
TEST_P(StockEditorDates, EachDateBoxOfANewOrderShowsItsWholeDate)
{
    const EditorAtSize& c = GetParam().editor;
    Walkthrough walk(c.width, c.height);
    walk.Service().SetLoginFontSize(GetParam().fontSetting);
    const int font = GetParam().fontSetting;
    walk.Run([&c, font](Walkthrough& w) {
        const HWND editor = OpenNewOrder(w, c);
        ASSERT_NE(editor, nullptr);
        std::vector<HWND> boxes;
        for (const Spot& s : w.Texts())
            if (w.Root(s.window) == editor && IsYear(s.text) &&
                std::find(boxes.begin(), boxes.end(), s.window) == boxes.end())
                boxes.push_back(s.window);
        // The making date and the planned time at least.
        EXPECT_GE(boxes.size(), 2u);
        for (HWND box : boxes) {
            RECT client{};
            std::vector<platform::test::DrawnText> drawn;
            ASSERT_TRUE(w.WaitUntil([&] {
                GetClientRect(box, &client);
                drawn = platform::test::DrawnTexts(box);
                return !drawn.empty();
            }));
            const int arrowLeft = client.right - 17;
            std::string shown;
            for (const platform::test::DrawnText& piece : drawn)
                shown += piece.text + " ";
            for (const platform::test::DrawnText& piece : drawn) {
                EXPECT_FALSE(piece.cut) << "cut: " << piece.text << " of " << shown;
                EXPECT_LE(piece.box.right, arrowLeft) << "under the arrow: " << piece.text << " of " << shown;
            }
            // Year, month and day at least.
            EXPECT_GE(drawn.size(), 3u) << shown;
        }
        w.SavePng(editor, std::string("stock-editor-dates-") + c.name + "-font" + std::to_string(font));
    });
}

INSTANTIATE_TEST_SUITE_P(StockEditorHeadWalk, StockEditorDates, ::testing::ValuesIn(kEditorsAtFonts),
                         [](const ::testing::TestParamInfo<EditorAtFont>& info) {
                             return std::string(info.param.editor.name) + "_font" +
                                    std::to_string(info.param.fontSetting);
                         });

INSTANTIATE_TEST_SUITE_P(StockEditorHeadWalk, StockEditorHead, ::testing::ValuesIn(kEditors),
                         [](const ::testing::TestParamInfo<EditorAtSize>& info) {
                             return std::string(info.param.name);
                         });

} // namespace stock_editor_head_walk
