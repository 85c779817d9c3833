#pragma once
// One status tile of the home page: a picture on the left and up to three lines of a value and
// its label, drawn through a tile-sized memory bitmap.

#include "Tavo/controls/Palette.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

class CDC;

struct HomeTileLine {
    CString label = "单";
    CString value;
    CRect rect;
    int valueFontHeight = 0;
    int labelFontHeight = 0;
};

struct HomeTile {
    CString name;
    CRect rect;
    UINT picture = 0;
    COLORREF background = kPaletteWhiteBack;
    int lineCount = 1;
    HomeTileLine lines[3];
    int labelWidth = 60;

    // Places the lines inside the tile for its size and the picture's width.
    void LayoutLines(int pictureWidth);
    // Draws the tile at its place on dc.
    void Draw(CDC* dc) const;
};
