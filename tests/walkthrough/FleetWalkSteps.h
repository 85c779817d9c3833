#pragma once
// Steps the vehicle and fuel-card walkthroughs share: a row clicked by its text, a tab of a
// sheet, an entry chosen from a drop-down, and the UTF-8 form of a text as the stand-in reads it.

#include "tests/walkthrough/WaybillWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::string FleetUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The row that shows the text, clicked in its third cell.
inline void FleetClickRow(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const GridRow& row = rows[RowOf(w, grid, text)];
    w.ClickAt(row.cells[row.cells.size() > 2 ? 2 : 0].Centre());
}

// The tab of that caption on the row of the tab `first`.
inline void FleetOpenTab(Walkthrough& w, HWND within, const std::string& first, const std::string& caption)
{
    const Spot row = w.Expect(first, within);
    for (const Spot& spot : w.Texts()) {
        if (spot.text == caption && spot.box.top == row.box.top) {
            w.ClickAt(spot.Centre());
            return;
        }
    }
    ADD_FAILURE() << "no tab " << platform::GbkToUtf8String(caption);
}

// Opens the drop-down right of the caption and picks the entry that starts with the text.
inline void FleetChoose(Walkthrough& w, HWND top, const std::string& caption, const std::string& entry)
{
    const Spot label = w.Expect(caption, top);
    Spot found;
    // A drop-down opened before its entries came lists none: as a user would, close it and open
    // it again. Escape only while the list stands over the dialog: with no list open it would
    // close the dialog itself.
    for (int opened = 0; opened < 15 && !found; ++opened) {
        if (opened > 0) {
            const std::vector<Spot> shown = w.Texts();
            if (!shown.empty() && shown.front().window != nullptr && w.Root(shown.front().window) != top)
                w.Key(VK_ESCAPE);
        }
        w.ClickAt(POINT{label.box.right + 30, label.Centre().y});
        w.Key(VK_DOWN);
        (void)w.WaitUntil(
            [&] {
                for (const Spot& spot : w.Texts())
                    if (spot.window != nullptr && w.Root(spot.window) != top && spot.text.rfind(entry, 0) == 0) {
                        found = spot;
                        return true;
                    }
                return false;
            },
            4000);
    }
    if (!found) {
        ADD_FAILURE() << "no entry " << platform::GbkToUtf8String(entry) << " under "
                      << platform::GbkToUtf8String(caption);
        return;
    }
    w.ClickAt(found.Centre());
}
