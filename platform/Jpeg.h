#pragma once
// JPEG compression and decompression through libjpeg. Corrupt or truncated data is reported as an
// error with the library's message; it never ends the process.

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform
{

// Compresses height rows of width RGB pixels (3 bytes each, rows stride bytes apart) at quality
// 1..100. On failure out is empty and error holds the reason.
[[nodiscard]] bool EncodeJpeg(const BYTE* rgb, int width, int height, int stride, int quality,
                              std::vector<BYTE>& out, std::string* error = nullptr);
// What a decode may cost. A few kilobytes of header can claim a picture of gigapixels, so the
// pixel count is checked against maxPixels before anything is allocated for it (well above any
// camera by default). With a fit box, the picture is decoded at the smallest of libjpeg's
// scales (1/8 to 1) that still covers the box, for callers that shrink it anyway.
struct JpegDecodeOptions {
    uint64_t maxPixels = 100000000;
    int fitWidth = 0;  // 0: any width
    int fitHeight = 0; // 0: any height
};

// Decodes JPEG bytes into tightly packed RGB rows. Anything short of a complete, valid picture
// (a cut-off file included), or a picture beyond the options' pixel limit, fails with error set.
[[nodiscard]] bool DecodeJpeg(const BYTE* data, size_t size, std::vector<BYTE>& rgb, int& width, int& height,
                              std::string* error = nullptr, const JpegDecodeOptions& options = {});

} // namespace platform
