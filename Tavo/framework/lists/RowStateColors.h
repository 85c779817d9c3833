#pragma once
// The colours of grid rows by record state: one text and background pair per state, shared by
// the dialog base's row colouring and the list pages' own. A background of 0 means none: the
// grid paints its striped background.

#include "platform/base/WinTypes.h"

struct RowStateColors {
    COLORREF text;
    COLORREF background;
};

inline constexpr RowStateColors kRowInvalidColors{RGB(128, 128, 128), RGB(250, 250, 250)};
inline constexpr RowStateColors kRowVerifiedColors{RGB(10, 10, 10), RGB(220, 226, 241)};
inline constexpr RowStateColors kRowClosedColors{RGB(10, 10, 10), RGB(204, 204, 204)};
inline constexpr RowStateColors kRowUrgentColors{RGB(250, 250, 250), RGB(233, 71, 41)};
inline constexpr RowStateColors kRowWorkingColors{RGB(10, 10, 10), RGB(152, 245, 152)};
inline constexpr RowStateColors kRowWaitingColors{RGB(10, 10, 10), RGB(255, 204, 204)};
inline constexpr RowStateColors kRowAcceptedColors{RGB(10, 10, 10), RGB(135, 206, 250)};
inline constexpr RowStateColors kRowDraftColors{RGB(10, 10, 10), RGB(252, 157, 153)};
inline constexpr RowStateColors kRowServedColors{RGB(10, 10, 10), RGB(198, 217, 241)};
inline constexpr RowStateColors kRowDoneColors{RGB(10, 10, 10), RGB(204, 204, 204)};
inline constexpr RowStateColors kRowArrivedColors{RGB(10, 10, 10), RGB(254, 255, 204)};
inline constexpr RowStateColors kRowPlainColors{RGB(10, 10, 10), 0};
