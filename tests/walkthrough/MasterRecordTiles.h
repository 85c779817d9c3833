#pragma once
// Opening a master-data tile of the menu tab, wherever the menu was left scrolled: the wheel
// brings the caption up (down first, then back), then further down until the tile itself
// shows (a tile shows its caption twice, a group heading of the same words once), clear of the
// tab's foot; a text of the same caption on an open page or tab is not taken.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void OpenMasterTile(Walkthrough& w, const std::string& caption)
{
    const Spot tab = w.Expect("三");
    w.Click("三");
    const POINT menu{tab.box.left + 300, tab.box.bottom + 300};
    if (!w.ScrollTo(caption, menu, 200))
        return;
    const int screenBottom = w.Render(w.Root(tab.window)).height;
    for (int notch = 0; notch <= 60; ++notch) {
        std::vector<Spot> shown;
        for (const Spot& spot : w.Texts())
            if (spot.text == caption && w.Root(spot.window) == w.Root(tab.window) &&
                spot.box.top > tab.box.bottom + 40 && spot.box.bottom < screenBottom - 10)
                shown.push_back(spot);
        if (shown.size() >= 2) {
            w.ClickAt(shown.back().Centre());
            return;
        }
        w.Wheel(menu, -120);
    }
    ADD_FAILURE() << "no tile for the caption";
}
