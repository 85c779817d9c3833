#pragma once
// Opening a tile that lies below the menu tab's foot: the wheel brings it up, a few notches
// more bring it clear of the foot, then a click.

#include "tests/walkthrough/Walkthrough.h"

inline void OpenFarTile(Walkthrough& w, const std::string& caption)
{
    w.Click("三");
    const POINT menu = w.Expect("运营中心").Centre();
    if (!w.ScrollTo(caption, menu, 200))
        return;
    for (int notch = 0; notch < 3; ++notch)
        w.Wheel(menu, -120);
    w.Click(caption);
}
