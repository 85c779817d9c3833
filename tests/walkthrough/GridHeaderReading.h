#pragma once
// A grid's header as a user reads it: the captions drawn cut at their column's edge, and the
// widths of the columns as the grid holds them.

#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace grid_header
{

// The captions of the header row (the topmost drawn line of the grid) drawn cut, GBK.
inline std::vector<std::string> CutCaptions(Walkthrough& w, HWND grid)
{
    std::vector<platform::test::DrawnText> drawn;
    w.WaitUntil([&] {
        drawn = platform::test::DrawnTexts(grid);
        return true;
    });
    int top = INT_MAX;
    for (const platform::test::DrawnText& t : drawn)
        top = std::min(top, static_cast<int>(t.box.top));
    std::vector<std::string> cut;
    for (const platform::test::DrawnText& t : drawn)
        if (t.box.top == top && t.cut)
            cut.push_back(t.text);
    return cut;
}

// The width of each column, first to last, as the grid holds them.
inline std::vector<int> ColumnWidths(Walkthrough& w, HWND grid)
{
    std::vector<int> widths;
    w.WaitUntil([&] {
        widths.clear();
        auto* list = dynamic_cast<CMyListCtrl*>(CWnd::FromHandlePermanent(grid));
        for (int i = 0; list != nullptr && i < list->GetColumnCount(); ++i)
            if (const ColumnInfo* column = list->GetColumn(i))
                widths.push_back(column->Width());
        return true;
    });
    return widths;
}

} // namespace grid_header
