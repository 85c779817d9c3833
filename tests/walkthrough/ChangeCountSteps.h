#pragma once
// The steps to a document's change log from its list: a column the list does not show by default
// (its 修改 change count among them) brought up through 调整界面, the list scrolled sideways to
// its 修改 column, and the count on the document's line double-clicked.

#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

// Drags the grid's horizontal thumb right, step by step, until the text shows in the grid.
inline bool ScrollGridTo(Walkthrough& w, HWND grid, const std::string& text)
{
    RECT r{};
    w.WaitUntil([&] { return GetWindowRect(grid, &r) != FALSE; });
    POINT thumb{r.left + 60, r.bottom - 8};
    namespace seam = platform::test;
    for (int step = 0; step < 60 && !w.Find(text, grid); ++step) {
        const POINT from = thumb;
        const POINT to{from.x + 30, from.y};
        seam::PostToUi([from] { seam::ScreenMouseDown(from); });
        seam::PostToUi([to] { seam::ScreenMouseMove(to, true); });
        seam::PostToUi([to] { seam::ScreenMouseUp(to); });
        w.WaitUntil([] { return true; });
        thumb = to;
    }
    return static_cast<bool>(w.Find(text, grid));
}

// The list marks a changed document's count by colour, not by number: the cell under the 修改
// caption on the line showing the text (found before the list scrolls it out of sight) is
// double-clicked. False when the list has no such column.
inline bool OpenChangeCount(Walkthrough& w, HWND grid, const std::string& lineText)
{
    const size_t row = RowOf(w, grid, lineText);
    if (!ScrollGridTo(w, grid, "修改"))
        return false;
    const Spot header = w.Expect("修改", grid);
    const POINT cell{(header.box.left + header.box.right) / 2, w.Rows(grid)[row].cells.front().Centre().y};
    w.DoubleClickAt(cell);
    return true;
}

// The offered column's row stands whole above the list's lower edge.
inline bool OfferedColumnShowsWhole(Walkthrough& w, HWND grid, const std::string& text)
{
    RECT box{};
    w.WaitUntil([&] { return GetWindowRect(grid, &box) != FALSE; });
    for (const GridRow& row : w.Rows(grid))
        if (row.Has(text))
            return row.top + 15 < box.bottom - 18;
    return false;
}

// 调整界面's chooser: the column found among the offered ones with the wheel, picked, taken
// across with the select picture between the lists, and the layout confirmed.
inline void BringColumnUpThroughTheLayout(Walkthrough& w, HWND page, const std::string& code,
                                          const std::string& chosenColumn)
{
    w.Click("调整界面", page);
    w.ChooseMenuItem("调整界面");
    const HWND chooser = w.Root(w.Expect("已选列表:").window);
    // The wheel looks through the offered columns once they are in.
    ASSERT_TRUE(w.WaitUntilDone());
    const HWND chosen = w.Grid(chosenColumn, chooser);
    ASSERT_EQ(w.Root(chosen), chooser);
    const Spot offeredCaption = w.Expect("备选列表:", chooser);
    const Spot chosenCaption = w.Expect("已选列表:", chooser);
    const POINT over{offeredCaption.box.left + 60, offeredCaption.box.bottom + 200};
    const POINT select{chosenCaption.box.left - 30, chosenCaption.Centre().y + 100};
    // The offered list is the other grid headed 序号 in the chooser.
    HWND offered = nullptr;
    for (const Spot& text : w.Texts())
        if (text.text == "序号" && text.window != chosen && w.Root(text.window) == chooser)
            offered = text.window;
    ASSERT_NE(offered, nullptr);
    for (int notch = 0; notch < 80 && !OfferedColumnShowsWhole(w, offered, code); ++notch)
        w.Wheel(over, -120);
    for (int notch = 0; notch < 200 && !OfferedColumnShowsWhole(w, offered, code); ++notch)
        w.Wheel(over, 120);
    ASSERT_TRUE(OfferedColumnShowsWhole(w, offered, code)) << code;
    w.ClickAt(w.Rows(offered)[RowOf(w, offered, code)].cells[0].Centre());
    w.ClickAt(select);
    w.Expect(code, chosen);
    w.Click("确定", chooser);
    w.ExpectGone("已选列表:");
}
