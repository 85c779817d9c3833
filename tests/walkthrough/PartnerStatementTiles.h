#pragma once
// Opening one of the menu's tiles that share a caption (供应商对账, 客户对账): the tiles are
// counted in the menu's order, top to bottom and left to right, and the one asked for is
// clicked. A tile shows its caption twice (the tile and its label); they count once.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

inline bool OpenTileOfCaption(Walkthrough& w, const std::string& caption, size_t index)
{
    const POINT menu = OpenMenuAtItsFirstHeading(w).Centre();
    const Spot found = w.ScrollTo(caption, menu, 200);
    if (!found)
        return false;
    BringClearOfTheFoot(w, found, menu);
    std::vector<Spot> spots;
    for (const Spot& spot : w.Texts())
        if (spot.text == caption)
            spots.push_back(spot);
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) {
        return a.box.top != b.box.top ? a.box.top < b.box.top : a.box.left < b.box.left;
    });
    std::vector<Spot> tiles;
    for (const Spot& spot : spots) {
        const bool inside = std::any_of(tiles.begin(), tiles.end(), [&](const Spot& tile) {
            return spot.box.left < tile.box.right && spot.box.right > tile.box.left &&
                   spot.box.top < tile.box.bottom && spot.box.bottom > tile.box.top;
        });
        if (!inside)
            tiles.push_back(spot);
    }
    if (tiles.size() <= index) {
        ADD_FAILURE() << "only " << tiles.size() << " tiles read " << caption;
        return false;
    }
    w.ClickAt(tiles[index].Centre());
    return true;
}
