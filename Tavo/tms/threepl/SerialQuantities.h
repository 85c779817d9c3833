#pragma once
// The quantity arithmetic of the 3PL part rows: box and piece counts typed as text, pieces
// from boxes, boxes from pieces, and whether a row was chosen. Counts past the int range are
// refused rather than wrapped.

#include "platform/base/CString.h"

#include <optional>

// The leading decimal digits of the text as a count (0 without digits); none past INT_MAX.
[[nodiscard]] std::optional<int> LeadingCount(const CString& text);
// Boxes times pieces per box, written "%d"; none when either is past the range or the
// product is.
[[nodiscard]] std::optional<CString> PiecesForCases(const CString& cases, const CString& packagePiece);
// Pieces over pieces per box rounded up, written "%d"; none when pieces per box is not
// above 0 (the boxes stay as they are) or a count is past the range.
[[nodiscard]] std::optional<CString> CasesForPieces(const CString& pieces, const CString& packagePiece);
// A row is taken when its pieces or its boxes count at least 1.
[[nodiscard]] bool IsChosenQuantity(const CString& cases, const CString& pieces);
