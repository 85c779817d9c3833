#pragma once
// The pictures of print templates, each decoded once at the size it is drawn: print, preview
// and the designer draw a template's pictures at every page and every paint, and a template of
// forty photographs decoded again at each draw took seconds a page. A picture is kept by its
// bytes, so that the same picture is found again however often its template is read, at the
// size of the box it is drawn in (decoded again only for a larger box), so that forty large
// photographs of a page are kept at the size they print; the pictures kept are held to a budget
// of pixels (the oldest go first).

#include "platform/base/WinTypes.h"

#include <cstdint>

namespace Gdiplus
{
class Image;
}

namespace print_pictures
{

// Decoded pixels kept in all: about 256 MB.
inline constexpr uint64_t kMaxKeptPixels = 64000000;

// The decoded picture of the bytes for a box of width x height device pixels (no larger than the
// box, nor than the picture's own size), decoded now unless kept; null when they are no picture.
// The picture stays valid until the next call.
[[nodiscard]] Gdiplus::Image* Picture(const BYTE* data, int length, int width, int height);
// Forgets every picture kept.
void Forget();
// Pictures decoded so far, and pixels kept now: what tests count.
[[nodiscard]] uint64_t Decodes();
[[nodiscard]] uint64_t KeptPixels();

} // namespace print_pictures
