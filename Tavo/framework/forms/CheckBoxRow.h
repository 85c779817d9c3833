#pragma once
// A row of check boxes laid by the room each takes on screen: a check box is drawn as wide as its
// tick and caption in its font, whatever room its page kept for it, so a row laid at fixed steps
// runs one box into the next once a caption or a font is wider than the step.

#include <span>

class CControlItem;
class CMyDialog;

struct CheckBoxRow {
    int left = 0;
    int top = 0;
    int right = 0;  // the page's room ends here
    int height = 0; // of a box, and the step down to a next line
    int gap = 10;   // between one box's caption and the next box's tick
    int column = 0; // a page's column per box: a box stands at the next column unless it needs more
};

// Lays the boxes (null ones are left out) left to right from the row's left, each as wide as it is
// drawn and at least a gap apart (a column apart where the row has columns). Where they would pass
// the row's right edge they close up and the gaps narrow; where even that does not do, a box
// starts a next line. Returns the bottom of the last line.
// A box is measured as its window will draw it: its tick and its caption in the font it gets. Lay
// them once the dialog has its window (from OnInitDialog on), as a caption font of a box's own is
// made for the window's screen.
int LayCheckBoxRow(CMyDialog& dialog, std::span<CControlItem* const> boxes, const CheckBoxRow& row);
