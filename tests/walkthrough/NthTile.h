#pragma once
// Opening one of several menu tiles of one caption (the finance group shows 客户对账 three times,
// the contract groups 客户合同 twice): the wheel brings the nth of them clear of the window's
// foot, then a click.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

inline void OpenNthTile(Walkthrough& w, const std::string& caption, size_t nth)
{
    const Spot menuTab = w.Expect("三");
    w.Click("三");
    const POINT menu{menuTab.box.left + 300, menuTab.box.bottom + 300};
    const RECT main = WindowRectOf(w, w.Root(menuTab.window));
    // A tile shows its caption twice (the button's own text and the text it draws), and tiles
    // leave the view at the top as the wheel turns: each is counted once, by its window, in the
    // order the menu lays them out.
    std::vector<HWND> tiles;
    for (int turn = 0; turn < 200; ++turn) {
        Spot target;
        for (const Spot& s : w.Texts()) {
            if (s.text != caption || s.box.top <= menuTab.box.bottom + 10)
                continue;
            if (std::find(tiles.begin(), tiles.end(), s.window) == tiles.end())
                tiles.push_back(s.window);
            if (tiles.size() > nth && s.window == tiles[nth] && !target)
                target = s;
        }
        if (target && target.box.bottom < main.bottom - 10) {
            w.ClickAt(target.Centre());
            return;
        }
        w.Wheel(menu, -120);
    }
    ADD_FAILURE() << "no tile #" << nth << " of its caption";
}
