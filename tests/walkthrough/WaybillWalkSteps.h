#pragma once
// Steps the waybill walkthroughs share: opening the list on its sample waybills and finding
// the row of a waybill number.

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The screen of the README's trial: the waybill list's whole tool bar is in reach.
inline constexpr int kWaybillScreenWidth = 1600;
inline constexpr int kWaybillScreenHeight = 900;

// Logs in, opens 运单管理 and waits for the sample waybills (twelve in view at least); returns the grid.
inline HWND OpenWaybills(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("运单管理");
    HWND grid = w.Grid("托运单号");
    EXPECT_NE(grid, nullptr);
    w.ExpectRows(grid, 12);
    return grid;
}

// 运单管理's 查询 for one waybill number, typed into the bar's 托运单号 box in place of what it
// held: the service's list of that number alone. Returns the grid once it shows the waybill.
inline HWND QueryWaybillNumbered(Walkthrough& w, HWND page, const std::string& number)
{
    const Spot label = w.Expect("托运单号:", page);
    Spot box;
    for (const Spot& each : w.EditBoxes(page)) {
        const int mid = (label.box.top + label.box.bottom) / 2;
        if (each.box.top <= mid && mid < each.box.bottom && each.box.left >= label.box.right - 4 &&
            (!box || each.box.left < box.box.left))
            box = each;
    }
    EXPECT_TRUE(box) << "no number box on 运单管理";
    if (!box)
        return nullptr;
    w.TypeIntoBox(box, number);
    w.MarkCalls();
    w.Click("查询", page);
    const FakeCall query = w.ExpectCall("/api/queryRZSOrder");
    EXPECT_NE(query.json.find(R"("number":")" + number + "\""), std::string::npos) << query.json;
    HWND grid = w.Grid(number, page);
    EXPECT_NE(grid, nullptr) << number;
    if (grid != nullptr) {
        EXPECT_EQ(w.ExpectRows(grid, 1).size(), 1U) << number;
    }
    return grid;
}

// The data row that shows the text (a waybill number, say); the first row, with a failure, when
// none does.
inline size_t RowOf(Walkthrough& w, HWND grid, const std::string& text)
{
    return w.RowShowing(grid, text);
}

// Waits until the window takes input again and the program is done with what the last input
// started: while a request is out, the busy pop-up holds the main window disabled, and clicks on
// it go nowhere, as for a person; and a list read anew shows its old rows until the answer comes
// (on a slow link after the window took input again), so a row picked before is a row of the old list.
inline void ExpectIdle(Walkthrough& w, HWND any)
{
    HWND top = w.Root(any);
    if (!w.WaitUntil([top] { return IsWindowEnabled(top) != FALSE; }))
        ADD_FAILURE() << "the window stays disabled: " << w.TopWindows(top);
    else if (!w.WaitUntilDone())
        ADD_FAILURE() << "the program stays busy: " << w.TopWindows(top);
}

// Whether the request carried the text (GBK here, UTF-8 on the wire).
inline bool SendsText(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

// Clicks the grid's cell that shows the text, once the window takes input.
inline void ClickCellShowing(Walkthrough& w, HWND grid, const std::string& text)
{
    ExpectIdle(w, grid);
    if (const Spot cell = w.ExpectCell(grid, text))
        w.ClickAt(cell.Centre());
}
