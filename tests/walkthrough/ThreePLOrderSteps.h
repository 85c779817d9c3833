#pragma once
// Steps of the project order pages (订单管理 of a 3PL account and its 新建订单 form): the page's
// buttons, the form's drop-downs by their arrows, the part picker's cells.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

// The highest of the places a text shows: a button of the row above the grid rather than the
// grid column of the same caption.
inline Spot ThreePLButton(Walkthrough& w, const std::string& caption)
{
    (void)w.Expect(caption);
    Spot best;
    for (const Spot& s : w.Texts())
        if (s.text == caption && (!best || s.box.top < best.box.top))
            best = s;
    return best;
}

// The cell of the row under the column's header, clicked twice, typed into and committed.
inline void TypeIntoPartCell(Walkthrough& w, HWND picker, HWND grid, size_t row, const std::string& column,
                             const std::string& text)
{
    const Spot header = w.Expect(column, picker);
    const std::vector<GridRow> rows = w.Rows(grid);
    ASSERT_LT(row, rows.size());
    ASSERT_FALSE(rows[row].cells.empty());
    w.DoubleClickAt(POINT{header.Centre().x, rows[row].cells.front().Centre().y});
    w.Type(text);
    w.Key(VK_RETURN);
}

// Opens the drop-down beside the caption, once the form's look-ups came back, and picks the
// entry of the list over the form (the same text on the page under it is not an entry).
inline void ChooseInForm(Walkthrough& w, HWND form, const std::string& caption, int boxWidth,
                         const std::string& entry)
{
    const Spot label = w.Expect(caption, form);
    const POINT arrow{label.box.right + boxWidth - 6, (label.box.top + label.box.bottom) / 2};
    EXPECT_TRUE(w.WaitUntilDone());
    w.ClickAt(arrow);
    Spot shown;
    if (!w.WaitFor([&] {
            for (const Spot& spot : w.Texts()) {
                if (spot.window == nullptr)
                    continue;
                if (w.Root(spot.window) == form)
                    return false;
                if (spot.text == entry) {
                    shown = spot;
                    return true;
                }
            }
            return false;
        })) {
        ADD_FAILURE() << "no entry " << platform::GbkToUtf8String(entry) << " beside "
                      << platform::GbkToUtf8String(caption);
        return;
    }
    w.ClickAt(shown.Centre());
}

// How many times the part stands in the text.
inline size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
