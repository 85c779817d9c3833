#pragma once
// Internal to the drawing layer: the half-tone stretch of a 32-bit picture straight into a 32-bit
// surface, without a painter. A camera preview stretches every frame; this path keeps its tables and
// rows from one frame to the next, so a frame of the same size takes no memory.

class QImage;
class QRect;

namespace platform::gdi
{

// Stretches from (pixels of source) onto to (pixels of target), writing only what lies inside
// visible: each target pixel the average of the source area it covers when shrinking, the blend of
// its two nearest source pixels on each axis when enlarging. The pixels replace what was there, as a
// source copy does. False, with nothing written, where it does not apply (another pixel format, a
// picture stretched onto itself, a source rectangle outside the source): the caller paints then.
[[nodiscard]] bool HalftoneStretch(const QImage& source, const QRect& from, QImage& target, const QRect& to,
                                   const QRect& visible);

} // namespace platform::gdi
