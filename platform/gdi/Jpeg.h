#pragma once
// JPEG compression and decompression through libjpeg. Corrupt or truncated data is reported as an
// error with the library's message; it never ends the process.

#include "platform/base/WinTypes.h"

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
// The same into the caller's buffer of capacity bytes: a stream that does not fit fails the
// call (nothing is written past the buffer); written receives the stream's length.
[[nodiscard]] bool EncodeJpegInto(const BYTE* rgb, int width, int height, int stride, int quality, BYTE* out,
                                  size_t capacity, size_t& written, std::string* error = nullptr);
// What a decode may cost. A few kilobytes of header can claim a picture of gigapixels, so the
// pixel count is checked against maxPixels before anything is allocated for it (well above any
// camera by default). With a fit box, the picture is decoded at the smallest of libjpeg's
// scales (1/8 to 1) that still covers the box, for callers that shrink it anyway.
// The pixel limit decodes start from: 100 megapixels unless the program set another.
inline constexpr uint64_t kDefaultJpegPixelLimit = 100000000;
[[nodiscard]] uint64_t JpegPixelLimit();
// Sets it for the process (the program reads it from its settings at start); 0 restores the default.
void SetJpegPixelLimit(uint64_t pixels);

struct JpegDecodeOptions {
    uint64_t maxPixels = JpegPixelLimit();
    int fitWidth = 0;  // 0: any width
    int fitHeight = 0; // 0: any height
    // A stream cut short still gives the whole picture, its missing rows filled by the library
    // (for callers that show what arrived); otherwise it fails.
    bool acceptTruncated = false;
};

// Decodes JPEG bytes into tightly packed RGB rows. Anything short of a complete, valid picture
// (a cut-off file included), or a picture beyond the options' pixel limit, fails with error set.
[[nodiscard]] bool DecodeJpeg(const BYTE* data, size_t size, std::vector<BYTE>& rgb, int& width, int& height,
                              std::string* error = nullptr, const JpegDecodeOptions& options = {});
// The picture's size from its header alone, nothing decoded; false when the bytes are no JPEG.
[[nodiscard]] bool ReadJpegSize(const BYTE* data, size_t size, int& width, int& height);
// Pixels this process has decoded so far: what decodes cost, for tests to count.
[[nodiscard]] uint64_t DecodedJpegPixels();

} // namespace platform
