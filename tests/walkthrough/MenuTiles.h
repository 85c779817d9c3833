#pragma once
// Tiles of one caption on the menu tab (档案管理 holds two named 客户合同), in reading order.

#include "tests/walkthrough/Walkthrough.h"

#include <algorithm>
#include <string>
#include <vector>

// The tiles of the menu tab with this caption, in reading order, brought up with the wheel and
// a few notches more, clear of the tab's foot.
inline std::vector<Spot> MenuTilesNamed(Walkthrough& w, const std::string& caption, size_t wanted)
{
    const Spot tab = w.Expect("三");
    w.Click("三");
    const POINT menu{tab.box.left + 300, tab.box.bottom + 300};
    if (!w.ScrollTo(caption, menu, 200))
        return {};
    for (int notch = 0; notch < 2; ++notch)
        w.Wheel(menu, -120);
    (void)w.Expect(caption);
    const int screenBottom = w.Render(w.Root(tab.window)).height;
    std::vector<Spot> tiles;
    // Further down while the wanted tile lies below the screen's foot (more tiles may stand
    // between the two of one caption).
    for (int notch = 0; notch <= 12; ++notch) {
        tiles.clear();
        for (const Spot& s : w.Texts())
            if (s.text == caption && w.Root(s.window) == w.Root(tab.window) &&
                s.box.top > tab.box.bottom + 10 &&
                std::none_of(tiles.begin(), tiles.end(), [&](const Spot& t) { return t.window == s.window; }))
                tiles.push_back(s);
        if (tiles.size() > wanted && tiles[wanted].box.bottom < screenBottom - 10)
            break;
        w.Wheel(menu, -120);
    }
    return tiles;
}
