#pragma once
// The widths of a row of buttons that must end before a right edge: a row that fits keeps its
// widths and gaps; one that does not closes up and narrows its buttons by one ratio, each down to
// no less than its own caption, so that a narrow page (a 1366-pixel screen, a large font setting)
// still shows every caption whole.

#include <vector>

class CMyDialog;

struct RowButton {
    int id;
    const char* caption;
    int width;       // natural width, narrowed by FitButtonRow where the row does not fit
    int spaceBefore; // extra pixels before it
};

// Fits the buttons laid from x, `gap` after each, to end by `right`; returns the gap to lay them
// with (narrower where the row was closed up). A button past `right` even so is the caller's to
// hide.
int FitButtonRow(CMyDialog& page, int x, int right, int gap, std::vector<RowButton>& buttons);
