#pragma once
// Where the parts of a printed page go: the device context, the page's origin and scale, the
// layout and the data it prints from, and how it prints (over a pre-printed form, on paper or on
// the screen's canvas). The list and page printers hand it to the parts they are made of.

class CControlItem;
class CDC;
class CMyDialog;

struct PrintPlace {
    CMyDialog& dialog;
    CDC* dc;
    int originX; // device units
    int originY;
    double sx; // device units a millimetre
    double sy;
    CControlItem* layout;
    CControlItem* dataRoot;
    int overlay;
    int output;

    // Prints one element of the layout from the given data.
    void Element(CControlItem* element, CControlItem* data) const;
};

// A list's bottom bar: the bar itself, or its parts from the bar's own data (the page's where it
// has none).
void PrintBottomBar(const PrintPlace& place, CControlItem* bar);
// Moves a bar (template units) so that its top, or the top of its parts' values, stands at `top`.
void MoveBarTo(CControlItem& bar, int top);
