#pragma once
// What the small list pages here share on screen: the white query bar, its fields, and the list
// under the bar with its caption and layout buttons.

#include "platform/base/WinTypes.h"

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;

struct SmallListShape {
    const char* name;
    // The column layout; null when the page builds the columns itself.
    const char* uiTable;
    const char* caption;
    UINT fmt;
    int left;
    int top;
    int captionRow;
};

// The page's query bar, made (white, not yet added to the page) when absent; made says which.
CControlItem* FindOrMakeQueryBar(CMyDialog& page, bool& made);
// The bar's field of that name; made (a string of that length, with the flags) when absent. Null
// when the bar refuses it.
CControlItem* FindOrAddBarField(CControlItem& bar, const char* name, const char* kind, const char* caption,
                                int length, UINT fmt);
// Places the field's caption and value side by side from x; the x after the value.
int PlaceBarField(CControlItem& field, int x, int y, int captionWidth, int valueWidth, int height);
// Finds or makes the list, places it from (left, top) with its caption on the row above and adds
// the layout buttons; returns it.
CControlItem* LayoutSmallList(CRZMainClientSubDlg& page, const SmallListShape& shape);
