#pragma once
// Opening a master-data tile of the menu tab, wherever the menu was left scrolled: the wheel
// brings the caption up (down first, then back), a few notches more clear it of the tab's
// foot, and the tile itself is clicked, not a text of the same caption on an open page.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

inline void OpenMasterTile(Walkthrough& w, const std::string& caption)
{
    const Spot tab = w.Expect("三");
    w.Click("三");
    const POINT menu{tab.box.left + 300, tab.box.bottom + 300};
    if (!w.ScrollTo(caption, menu, 200))
        return;
    for (int notch = 0; notch < 2; ++notch)
        w.Wheel(menu, -120);
    (void)w.Expect(caption);
    for (const Spot& spot : w.Texts())
        if (spot.text == caption && w.Root(spot.window) == w.Root(tab.window) && spot.box.top > tab.box.bottom + 10) {
            w.ClickAt(spot.Centre());
            return;
        }
    ADD_FAILURE() << "no tile for the caption";
}
