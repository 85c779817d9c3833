#pragma once
// The colours of grid rows by record state: one text and background pair per state, shared by
// the dialog base's row colouring and the list pages' own. A background of 0 means none: the
// grid paints its striped background.

#include "Tavo/controls/Palette.h"
#include "platform/base/WinTypes.h"

struct RowStateColors {
    COLORREF text;
    COLORREF background;
};

inline constexpr RowStateColors kRowInvalidColors{kPaletteInvalidRowText, kPaletteInvalidRowBack};
inline constexpr RowStateColors kRowVerifiedColors{kPaletteText, kPaletteVerifiedRowBack};
inline constexpr RowStateColors kRowClosedColors{kPaletteText, kPaletteClosedRowBack};
inline constexpr RowStateColors kRowUrgentColors{kPaletteUrgentRowText, kPaletteUrgentRowBack};
inline constexpr RowStateColors kRowWorkingColors{kPaletteText, kPaletteWorkingRowBack};
inline constexpr RowStateColors kRowWaitingColors{kPaletteText, kPaletteWaitingRowBack};
inline constexpr RowStateColors kRowAcceptedColors{kPaletteText, kPaletteAcceptedRowBack};
inline constexpr RowStateColors kRowDraftColors{kPaletteText, kPaletteDraftRowBack};
inline constexpr RowStateColors kRowServedColors{kPaletteText, kPaletteServedRowBack};
inline constexpr RowStateColors kRowDoneColors{kPaletteText, kPaletteDoneRowBack};
inline constexpr RowStateColors kRowArrivedColors{kPaletteText, kPaletteArrivedRowBack};
inline constexpr RowStateColors kRowPlainColors{kPaletteText, 0};
