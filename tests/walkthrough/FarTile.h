#pragma once
// Opening a tile that lies below the menu tab's foot: the wheel brings it up, a few notches
// more bring it clear of the foot, then a click.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/workspace/TileCatalogue.h"

#include <string>

// A tile found near the window's foot, brought clear of it by a few notches of the wheel; one
// higher up stays where it is (on a menu shorter than the window's foot allows, the wheel would
// take it out of sight above).
inline void BringClearOfTheFoot(Walkthrough& w, const Spot& tile, POINT menu)
{
    const RECT main = WindowRectOf(w, w.Root(tile.window));
    if (tile.box.bottom < main.bottom - 120)
        return;
    for (int notch = 0; notch < 3; ++notch)
        w.Wheel(menu, -120);
}

// The menu tab ("三") opened, the first group heading it shows once it is drawn (each account's
// menu begins with the first group it holds); no spot when none shows.
inline Spot OpenMenuAtItsFirstHeading(Walkthrough& w)
{
    w.Click("三");
    Spot heading;
    (void)w.WaitFor([&w, &heading] {
        for (const Spot& s : w.Texts())
            for (const MenuGroup& group : MenuGroups())
                if (group.caption != nullptr && s.text == group.caption) {
                    heading = s;
                    return true;
                }
        return false;
    });
    return heading;
}

inline void OpenFarTile(Walkthrough& w, const std::string& caption)
{
    const POINT menu = OpenMenuAtItsFirstHeading(w).Centre();
    const Spot found = w.ScrollTo(caption, menu, 200);
    if (!found)
        return;
    BringClearOfTheFoot(w, found, menu);
    w.Click(caption);
}
