#pragma once
// The toolbar row of the waybill-service list pages: the framework's caption-row buttons, padded,
// in the caption row above the list.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"

#include <cstddef>
#include <span>
#include <vector>

class CControlItem;
class CMyDialog;

using ListToolbarButton = CaptionRowButton;

// The caption row of a list placed at listTop: its top and height.
inline constexpr int kListCaptionHeight = 28;

// Places (or moves) the buttons the user may use from x in the caption row above the list, `gap`
// apart; returns the x after the last one. Buttons already made keep their captions.
int PlaceListToolbar(CMyDialog& page, const CControlItem& list, int x, const ListToolbarButton* buttons,
                     std::size_t count, int gap = 6);
// Where the caption row's buttons must end for the list's layout tools (调整界面, 锁定界面) and its
// Excel buttons to stay clear: a gap left of the first of them that shows, else the grid's right
// edge. The Excel buttons count once placed, so a page places them before its row.
int ListToolbarRight(const CMyDialog& page, const CControlItem& list);
// The buttons from x as PlaceListToolbar places them, ending short of `right`: when they would
// pass it at their common size, each narrows to its own caption, the buttons and the groups close
// up by half; those that still find no room the page's caption-row pass puts on a second line.
// Returns the x after the last one.
int PlaceFittedListToolbar(CMyDialog& page, const CControlItem& list, int x, int right,
                           const ListToolbarButton* buttons, std::size_t count);
// The def's rows the user may use, as caption-row buttons in their order: a row's gap before it,
// its spacingAfter beyond the row's gap and the roomAfter of every row, shown or not, become the
// room before the next button shown.
[[nodiscard]] std::vector<ListToolbarButton> ShownToolbarButtons(std::span<const ToolButtonDef> tools);
// The def's rows as caption-row buttons under their rights, in their order, those of an option
// that is off left out: the room after a row stands before the next, whether or not either shows
// (PlaceListToolbar keeps the room of a button the user may not use).
[[nodiscard]] std::vector<ListToolbarButton> ToolbarButtonsByRight(std::span<const ToolButtonDef> tools);
