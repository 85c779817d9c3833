#pragma once
// Readable captions: the contrast of a caption against its face, measured as the accessibility
// guidelines measure it, and the faces and texts that reach the ratio every caption needs.

#include "platform/base/WinTypes.h"

// The least contrast a caption has against its face in any state.
inline constexpr double kCaptionContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
[[nodiscard]] double ContrastRatio(COLORREF a, COLORREF b);
// The face, darkened under a lighter text or lightened under a darker one, by as little as
// makes the text readable on it; a face that is readable already comes back unchanged.
[[nodiscard]] COLORREF ReadableFace(COLORREF face, COLORREF text);
// The text, or a dark grey (on a light face) or white (on a dark one) when the text is not
// readable on the face: a greyed-out caption stays on its greyed face.
[[nodiscard]] COLORREF ReadableText(COLORREF text, COLORREF face);
