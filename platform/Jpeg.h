#pragma once
// JPEG compression and decompression through libjpeg. Corrupt or truncated data is reported as an
// error with the library's message; it never ends the process.

#include "platform/WinTypes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform
{

// Compresses height rows of width RGB pixels (3 bytes each, rows stride bytes apart) at quality
// 1..100. On failure out is empty and error holds the reason.
[[nodiscard]] bool EncodeJpeg(const BYTE* rgb, int width, int height, int stride, int quality,
                              std::vector<BYTE>& out, std::string* error = nullptr);
// Decodes JPEG bytes into tightly packed RGB rows. Anything short of a complete, valid picture
// (a cut-off file included) fails with error set.
[[nodiscard]] bool DecodeJpeg(const BYTE* data, size_t size, std::vector<BYTE>& rgb, int& width, int& height,
                              std::string* error = nullptr);

} // namespace platform
