#pragma once
// The action buttons of a list page's caption row: small buttons of one size (that of the caption
// "回单管理" in the small-button style), laid from left to right after the list's caption, each
// made only when the user holds its right.

#include "platform/base/Geometry.h"

#include <cstddef>
#include <span>

class CMyDialog;

struct CaptionRowButton {
    int id;
    const char* caption;
    const char* right;  // null: every user has it
    int gapBefore = 0;  // extra pixels before this button, whether or not the ones before exist
    int extraWidth = 0; // pixels wider than the common size
};

// The size the buttons of a row share; `padded` gives the caption a fifth more room.
[[nodiscard]] CSize CaptionRowButtonSize(CMyDialog& page, bool padded);

// Places (or moves) the buttons the user may use from x at top, `gap` apart; returns the x after
// the last one and its gap. Buttons already made keep their captions.
int PlaceCaptionRowButtons(CMyDialog& page, int x, int top, CSize size, int gap,
                           const CaptionRowButton* buttons, std::size_t count);

// True when the command is a button's of the row that the user's rights hide: a command reaches
// a page from its button, a key or a post, so the right is checked again.
[[nodiscard]] bool CaptionRowCommandRefused(std::span<const CaptionRowButton> buttons, int id);
