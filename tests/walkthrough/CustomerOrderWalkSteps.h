#pragma once
// Steps the customer order walkthroughs share: 订单管理 opened on its sample orders, a stored
// order opened in its editor, the row of an order number, typing beside a caption and choosing from the
// drop-down beside one, and readings of the pictures the windows paint.

#include "platform/base/CodePage.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

// The customer orders are the transport clerk's: its menu's one 订单管理 (as in the menu of an
// account given them).
inline HWND OpenCustomerOrders(Walkthrough& w, const std::string& user = "tmsclerk")
{
    w.LogIn(user);
    OpenNthTile(w, "订单管理", 0);
    HWND grid = w.Grid("DD26121001");
    EXPECT_NE(grid, nullptr);
    w.ExpectRows(grid, 12);
    return grid;
}

// The stored order of that number opened from the list by Enter on its row, its answer shown.
inline HWND OpenCustomerOrder(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
    w.Key(VK_RETURN);
    HWND editor = w.ExpectWindow("订单信息");
    w.Expect(number, editor);
    ExpectIdle(w, editor);
    return editor;
}

// The box right of the caption on its line: an edit, or the edit part of a drop-down.
inline Spot CustomerOrderBoxBeside(Walkthrough& w, HWND top, const std::string& caption)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.right - 4 &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    if (!best)
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
    return best;
}

inline void CustomerOrderType(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    const Spot box = CustomerOrderBoxBeside(w, top, caption);
    if (box)
        w.TypeIntoBox(box, text);
}

// Opens the drop-down beside the caption by its arrow, at the right end of a box that wide, and
// chooses the entry in its list (the page under the editor lists the same words in its rows).
inline void CustomerOrderChoose(Walkthrough& w, HWND top, const std::string& caption, int boxWidth,
                                const std::string& entry)
{
    const Spot label = w.Expect(caption, top);
    const POINT arrow{label.box.right + boxWidth - 6, (label.box.top + label.box.bottom) / 2};
    w.ChooseFromDropDownAt(top, caption, arrow, entry);
}

// The UTF-8 text of a GBK literal, as the service receives it.
inline std::string CustomerOrderWire(const std::string& gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// The pixels of a screen rectangle, as the window it lies on paints them, that pass the test.
template <class Test> int CustomerOrderPixels(Walkthrough& w, HWND top, const RECT& screen, Test test)
{
    const platform::test::Snapshot shot = w.Render(top);
    const RECT frame = WindowRectOf(w, top);
    int count = 0;
    for (int y = screen.top; y < screen.bottom; ++y) {
        for (int x = screen.left; x < screen.right; ++x) {
            const int px = x - frame.left;
            const int py = y - frame.top;
            if (px >= 0 && py >= 0 && px < shot.width && py < shot.height && test(shot.Pixel(px, py)))
                ++count;
        }
    }
    return count;
}

// Ink in a screen rectangle of the window: pixels that differ from the rectangle's top-left one,
// its background.
inline int CustomerOrderInk(Walkthrough& w, HWND top, const RECT& screen)
{
    const platform::test::Snapshot shot = w.Render(top);
    const RECT frame = WindowRectOf(w, top);
    const RECT local{screen.left - frame.left, screen.top - frame.top, screen.right - frame.left,
                     screen.bottom - frame.top};
    return shot.CountDifferent(local, shot.Pixel(local.left, local.top));
}
