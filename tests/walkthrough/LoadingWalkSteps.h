#pragma once
// Steps the loading workbench walkthroughs share: the page opened from its tile on its waiting
// waybills, its picture buttons clicked and read by id, a row chosen by its text.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loading_steps
{

struct Workbench {
    HWND page = nullptr;
    HWND waiting = nullptr;
};

// Logs in as the account, then the menu tab, scrolled to the tile, then the tile; waits for
// the nine waiting waybills.
inline Workbench OpenWorkbench(Walkthrough& w, const std::string& user = "dispatcher")
{
    w.LogIn(user);
    OpenFarTile(w, "智能调度");
    Workbench bench;
    bench.waiting = w.Grid("HZ2612180101");
    EXPECT_NE(bench.waiting, nullptr);
    if (bench.waiting != nullptr) {
        w.ExpectRows(bench.waiting, 9);
        bench.page = GetParent(bench.waiting);
    }
    return bench;
}

// A button of the page that shows a picture, not a caption: clicked at its middle.
inline void ClickButton(Walkthrough& w, HWND page, int id)
{
    HWND button = GetDlgItem(page, id);
    ASSERT_NE(button, nullptr) << id;
    const RECT r = WindowRectOf(w, button);
    w.ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

inline bool ButtonEnabledById(Walkthrough& w, HWND page, int id)
{
    bool enabled = false;
    w.WaitUntil([&] {
        HWND button = GetDlgItem(page, id);
        enabled = button != nullptr && IsWindowEnabled(button) != FALSE;
        return true;
    });
    return enabled;
}

// Waits until the picture button is enabled; fails when it stays greyed.
inline void ExpectEnabled(Walkthrough& w, HWND page, int id)
{
    const bool enabled = w.WaitUntil([&] {
        HWND button = GetDlgItem(page, id);
        return button != nullptr && IsWindowEnabled(button) != FALSE;
    });
    EXPECT_TRUE(enabled) << "button " << id << " stays disabled";
}

inline void ChooseRowOf(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const size_t row = RowOf(w, grid, text);
    ASSERT_LT(row, rows.size()) << platform::GbkToUtf8String(text);
    w.ClickAt(rows[row].cells.front().Centre());
}

// 添加卸货点, then the station picked in the picker's list; returns the picker, still open. The
// list is opened once the stations the picker asks for as it opens came.
inline HWND PickUnloadingStation(Walkthrough& w, const std::string& station)
{
    w.Click("添加卸货点");
    HWND stations = w.Root(w.Expect("卸货点:").window);
    const Spot caption = w.Expect("卸货点:", stations);
    EXPECT_TRUE(w.WaitUntilDone()) << "the stations never came";
    w.ClickAt(POINT{caption.box.right + 150, (caption.box.top + caption.box.bottom) / 2});
    w.Click(station);
    return stations;
}

// The station made the truck's unloading point through the picker.
inline void AddUnloadingStation(Walkthrough& w, const std::string& station)
{
    const HWND stations = PickUnloadingStation(w, station);
    w.Click("确定", stations);
    w.ExpectGone("卸货点:");
}

} // namespace loading_steps
