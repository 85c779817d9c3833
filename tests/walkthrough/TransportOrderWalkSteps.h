#pragma once
// Steps in the transport-order editor: waiting for a route-tree node's text, clicking a node's
// check box, and picking an entry from a drop-down's list.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

inline bool TransportOrderTreeHas(Walkthrough& w, HWND top, const std::string& text)
{
    const std::vector<std::string> nodes = w.TreeTexts(top);
    return std::find(nodes.begin(), nodes.end(), text) != nodes.end();
}

// Waits until the tree shows (or, with `shown` false, no longer shows) a node of this text.
inline void TransportOrderExpectNode(Walkthrough& w, HWND top, const std::string& text, bool shown = true)
{
    // TreeTexts asks the program itself, so it is asked from the test's side.
    if (!w.WaitFor([&] { return TransportOrderTreeHas(w, top, text) == shown; })) {
        std::string nodes;
        for (const std::string& node : w.TreeTexts(top))
            nodes += platform::GbkToUtf8String(node) + " | ";
        ADD_FAILURE() << (shown ? "no tree node " : "still a tree node ") << platform::GbkToUtf8String(text)
                      << "; shown: " << nodes;
    }
}

// Clicks the check box at the left end of a tree node.
inline void TransportOrderClickBox(Walkthrough& w, HWND top, const std::string& text)
{
    const Spot node = w.TreeNode(top, text);
    ASSERT_TRUE(node) << platform::GbkToUtf8String(text);
    w.ClickAt(POINT{node.box.left + 8, (node.box.top + node.box.bottom) / 2});
}

// The box right of a caption: the visible child of the window drawing the caption that holds a
// point just past it; empty when none does.
inline RECT TransportOrderBoxRightOf(Walkthrough& w, const Spot& caption)
{
    const POINT inside{caption.box.right + 20, caption.Centre().y};
    RECT box{};
    (void)w.WaitUntil([&] {
        for (HWND child = GetWindow(caption.window, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r{};
            if (IsWindowVisible(child) && GetWindowRect(child, &r) && inside.x >= r.left &&
                inside.x < r.right && inside.y >= r.top && inside.y < r.bottom)
                box = r;
        }
        return box.right > box.left;
    });
    return box;
}

// Opens the drop-down right of the caption by a click on its arrow and clicks the entry in the
// list it opened (a window that showed nothing before the click), turning the wheel over the
// list when the entry lies further down; false when no list offered it.
inline bool TransportOrderPickFromList(Walkthrough& w, HWND dialog, const std::string& caption,
                                       const std::string& entry)
{
    const Spot label = w.Expect(caption, dialog);
    const RECT box = TransportOrderBoxRightOf(w, label);
    if (box.right <= box.left) {
        ADD_FAILURE() << "no box right of " << platform::GbkToUtf8String(caption);
        return false;
    }
    std::set<HWND> before;
    for (const Spot& s : w.Texts())
        if (s.window != nullptr)
            before.insert(w.Root(s.window));
    w.ClickAt(POINT{box.right - 8, (box.top + box.bottom) / 2});
    Spot offered;
    (void)w.WaitFor([&] {
        Spot inList;
        for (const Spot& s : w.Texts())
            if (s.window != nullptr && before.count(w.Root(s.window)) == 0 && !s.text.empty()) {
                if (s.text == entry && !offered)
                    offered = s;
                inList = s;
            }
        // A list that shows without the entry holds it further down.
        if (!offered && inList)
            w.Wheel(inList.Centre(), -120);
        return static_cast<bool>(offered);
    });
    if (!offered)
        return false;
    w.ClickAt(offered.Centre());
    return true;
}

// Logs in and opens a new LTL transport order from 运单管理's 零担: its editor, or null.
inline HWND OpenNewTransportOrder(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("运单管理");
    w.Click("零担");
    return w.ExpectWindow("新建运输单");
}

// Opens the editor's 选择卸货点 by its 添加卸货点: the picker, or null.
inline HWND OpenStationsPicker(Walkthrough& w, HWND editor)
{
    w.Click("添加卸货点", editor);
    return w.ExpectWindow("选择卸货点");
}
