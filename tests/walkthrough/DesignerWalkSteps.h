#pragma once
// Steps the designer walkthroughs share: the designer opened on the waybill kind, and the
// panel's buttons.

#include "tests/walkthrough/PrintWalkSteps.h"

// Opens the designer on the waybill kind (托运单) and waits for its template in use to show.
inline HWND OpenWaybillDesigner(Walkthrough& w)
{
    OpenFarTile(w, "单据设计");
    w.Click("托运单");
    const HWND page = w.Root(w.Expect("标准托运单(应用)").window);
    w.Expect("运单号:");
    return page;
}

// The lowest spot with the text (the panel's buttons lie below the page's tool bar).
inline Spot Lowest(Walkthrough& w, const std::string& text)
{
    Spot lowest;
    for (const Spot& s : w.Texts()) {
        if (s.text == text && (!lowest || s.box.top > lowest.box.top))
            lowest = s;
    }
    if (!lowest)
        ADD_FAILURE() << Utf8(text) << " does not show";
    return lowest;
}

// A button of the property panel, brought into reach first: on a short screen the panel's lower
// buttons lie below the window until the wheel scrolls the column. The wheel turns over the
// panel's left edge, where only captions, ticks and buttons lie (no list that would take it).
inline Spot PanelButton(Walkthrough& w, const std::string& text)
{
    const Spot caption = w.Expect("页码:");
    w.ScrollTo(text, POINT{caption.box.left + 2, caption.Centre().y});
    return Lowest(w, text);
}

// The tree's menu on a node: a click selects the node, a right click opens the menu, where the
// command is chosen.
inline void NodeMenu(Walkthrough& w, HWND page, const std::string& node, const std::string& command)
{
    const Spot row = w.TreeNode(page, node);
    if (!row) {
        ADD_FAILURE() << Utf8(node) << " is not in the tree";
        return;
    }
    const POINT at{row.box.left + 40, (row.box.top + row.box.bottom) / 2};
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    w.ChooseMenuItem(command);
}
