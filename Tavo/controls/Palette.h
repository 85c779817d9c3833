#pragma once
// The colours of the pages by role: one name for what a colour is for, whichever page paints it.
// A page that paints a role takes its name from here; a colour that only one page uses for a
// purpose of its own stays beside that page.

#include "platform/base/WinTypes.h"

// ---- the dialog's own surfaces ----
inline constexpr COLORREF kPaletteFace = RGB(255, 255, 255);       // item faces, the dialog brush
inline constexpr COLORREF kPaletteItemFrame = RGB(161, 163, 166);  // item frames, caption buttons
inline constexpr COLORREF kPaletteBackground = RGB(250, 250, 250); // behind items and statics
inline constexpr COLORREF kPaletteListHeader = RGB(164, 212, 253); // the header of a list item
inline constexpr COLORREF kPaletteCanvas = RGB(240, 240, 240);     // a sheet or form behind its fields
inline constexpr COLORREF kPaletteButtonFace = RGB(174, 198, 208); // a page's own tool buttons

// ---- text ----
inline constexpr COLORREF kPaletteText = RGB(10, 10, 10);           // the text of cells and fields
inline constexpr COLORREF kPaletteValueText = RGB(0, 0, 200);       // a value beside its caption
inline constexpr COLORREF kPaletteBarText = RGB(0, 0, 255);         // the text of a section bar
inline constexpr COLORREF kPaletteRequiredCaption = RGB(255, 0, 0); // the caption of a required field
inline constexpr COLORREF kPaletteMarkedCaption = RGB(254, 0, 0);   // a caption in red that is not required
inline constexpr COLORREF kPaletteDisabledText = RGB(96, 96, 96);
inline constexpr COLORREF kPaletteTitleText = RGB(31, 85, 124); // the text of a report sheet or notice

// ---- rows and cells of a grid ----
inline constexpr COLORREF kPaletteGridLine = RGB(210, 210, 210);
inline constexpr COLORREF kPaletteStateCell = RGB(251, 160, 195);  // the state cell of a row
inline constexpr COLORREF kPaletteCheckedRow = RGB(192, 255, 192); // a ticked or chosen row
inline constexpr COLORREF kPaletteDisabledBack = RGB(204, 204, 204);
inline constexpr COLORREF kPaletteBarBack = RGB(192, 192, 192); // a section bar over a list
inline constexpr COLORREF kPaletteMarkedRow = RGB(200, 0, 0);   // a row marked as urgent or over a limit
