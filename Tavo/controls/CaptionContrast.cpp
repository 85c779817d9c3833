/*
 * Measures captions by relative luminance and moves colours until they can be read. ContrastRatio
 * is the yardstick for both Readable functions, which return their input when it already reaches
 * kCaptionContrast.
 */
#include "Tavo/controls/CaptionContrast.h"

#include "Tavo/controls/Palette.h"

#include <algorithm>
#include <cmath>

namespace
{

// Turns a gamma-coded sRGB value into linear light, because the luminance weights hold only for
// linear values; 0 gives 0 and 255 gives 1.
double Channel(int value)
{
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF c)
{
    return 0.2126 * Channel(GetRValue(c)) + 0.7152 * Channel(GetGValue(c)) + 0.0722 * Channel(GetBValue(c));
}

// The colour moved the fraction t of the way towards the target channel value.
COLORREF Towards(COLORREF c, int target, double t)
{
    const auto move = [&](int v) { return static_cast<int>(std::lround(v + (target - v) * t)); };
    return RGB(move(GetRValue(c)), move(GetGValue(c)), move(GetBValue(c)));
}

} // namespace

// The order of the colours does not matter. White against black gives 1.05 / 0.05 = 21, and the
// 0.05 keeps the divisor above zero.
double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF ReadableFace(COLORREF face, COLORREF text)
{
    if (ContrastRatio(face, text) >= kCaptionContrast)
        return face;
    // Black or white is readable under any text that is itself readable on the other end.
    const int target = Luminance(text) > Luminance(face) ? 0 : 255;
    for (int step = 1; step <= 20; ++step) {
        // Each step starts from the original face, so rounding does not add up: channel 200
        // towards 0 gives 190, then 180.
        const COLORREF moved = Towards(face, target, step / 20.0);
        if (ContrastRatio(moved, text) >= kCaptionContrast)
            return moved;
    }
    return RGB(target, target, target);
}

COLORREF ReadableText(COLORREF text, COLORREF face)
{
    if (ContrastRatio(text, face) >= kCaptionContrast)
        return text;
    // The better of the two wins, and a tie goes to the grey.
    return ContrastRatio(kPaletteGrey51CaptionText, face) >= ContrastRatio(kPaletteWhiteText, face)
               ? kPaletteGrey51CaptionText
               : kPaletteWhiteText;
}
