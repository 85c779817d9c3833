#pragma once
// The toolbar row of the waybill-service list pages: small buttons of one size (that of the
// caption "回单管理") in the list's caption row, each present only when the user holds its right.

#include <cstddef>

class CControlItem;
class CMyDialog;

struct ListToolbarButton {
    int id;
    const char* caption;
    const char* right;
    int gapBefore = 0;  // extra pixels before this button, whether or not the ones before exist
    int extraWidth = 0; // pixels wider than the common size
};

// The caption row of a list placed at listTop: its top and height.
inline constexpr int kListCaptionHeight = 28;

// Places (or moves) the buttons the user may use from x in the caption row above the list;
// returns the x after the last one. Buttons already made keep their captions.
int PlaceListToolbar(CMyDialog& page, const CControlItem& list, int x, const ListToolbarButton* buttons,
                     std::size_t count);

