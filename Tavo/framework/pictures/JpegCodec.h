#pragma once
// JPEG in memory for the pictures of forms, print templates and the video devices: rows of 3-byte
// R, G, B pixels to a JPEG stream in the caller's buffer, and back into rows laid out as a 24-bit
// bitmap's (each row 3 × the width raised to a multiple of 4 bytes long).

#include "platform/base/WinTypes.h"

#include <cstdint>

// Compresses height rows of width × 3 bytes, top row first, at quality 80 into out. Returns the
// length of the stream at the start of out; 0 for a null buffer, a zero size, a stream that
// does not fit in capacity bytes, or any error of the library.
[[nodiscard]] int EncodeRgbToJpeg(const BYTE* rgb, int width, int height, BYTE* out, int capacity);

// With out null: reads the header, stores the picture's size and returns 0. With out: decodes
// the whole picture into rows of 3 × ((width + 3) / 4 × 4) bytes (only the first width × 3 of
// each written), stores the size and returns width × height × 3. A stream that ends early still
// decodes to the full size. On any failure (a corrupt stream, no picture, a colour space without
// an RGB form, a picture beyond the pixel limit, a buffer smaller than the rows) it returns 0
// and leaves width and height as they were.
[[nodiscard]] int DecodeJpegToRgb(const BYTE* jpeg, int length, BYTE* out, int capacity, uint32_t& width,
                                  uint32_t& height);

// The bytes one decoded row takes in the output of DecodeJpegToRgb.
[[nodiscard]] constexpr size_t JpegRowBytes(uint32_t width)
{
    return 3 * ((static_cast<size_t>(width) + 3) / 4 * 4);
}
