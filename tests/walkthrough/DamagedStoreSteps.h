#pragma once
// Steps the walks of a damaged store share.

#include "tests/walkthrough/Walkthrough.h"

#include <string>

// The box's whole text: its static texts, joined.
inline std::string BoxText(Walkthrough& w, HWND box)
{
    std::string text;
    for (const Spot& spot : w.Texts())
        if (w.Root(spot.window) == box)
            text += spot.text + "\n";
    return text;
}
