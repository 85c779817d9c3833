#pragma once
// The toolbar row of the waybill-service list pages: the framework's caption-row buttons, padded,
// in the caption row above the list.

#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"

#include <cstddef>

class CControlItem;
class CMyDialog;

using ListToolbarButton = CaptionRowButton;

// The caption row of a list placed at listTop: its top and height.
inline constexpr int kListCaptionHeight = 28;

// Places (or moves) the buttons the user may use from x in the caption row above the list;
// returns the x after the last one. Buttons already made keep their captions.
int PlaceListToolbar(CMyDialog& page, const CControlItem& list, int x, const ListToolbarButton* buttons,
                     std::size_t count);
