#pragma once
// Opening one of several menu tiles of one caption (the finance group shows 客户对账 three times,
// the contract groups 客户合同 twice): the wheel brings the nth of them clear of the window's
// foot, then a click.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

inline void OpenNthTile(Walkthrough& w, const std::string& caption, size_t nth)
{
    const Spot menuTab = w.Expect("三");
    w.Click("三");
    const POINT menu{menuTab.box.left + 300, menuTab.box.bottom + 300};
    const RECT main = WindowRectOf(w, w.Root(menuTab.window));
    for (int turn = 0; turn < 60; ++turn) {
        // Each tile once, however often its caption is drawn.
        std::vector<Spot> tiles;
        for (const Spot& s : w.Texts()) {
            const bool seen = std::any_of(tiles.begin(), tiles.end(), [&](const Spot& t) {
                return std::abs(t.box.left - s.box.left) < 20 && std::abs(t.box.top - s.box.top) < 20;
            });
            if (s.text == caption && s.box.top > menuTab.box.bottom + 10 && !seen)
                tiles.push_back(s);
        }
        if (tiles.size() > nth && tiles[nth].box.bottom < main.bottom - 10) {
            w.ClickAt(tiles[nth].Centre());
            return;
        }
        w.Wheel(menu, -120);
    }
    ADD_FAILURE() << "no tile #" << nth << " of its caption";
}
