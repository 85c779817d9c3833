#include "Tavo/framework/pictures/JpegCodec.h"

#include "platform/gdi/Jpeg.h"

#include <climits>
#include <cstring>
#include <vector>

namespace
{

constexpr int kJpegCodecQuality = 80;

// The picture's rows fit the buffer, and the byte counts the callers compute in int fit too.
bool JpegFitsCapacity(uint32_t width, uint32_t height, int capacity)
{
    if (width == 0 || height == 0 || capacity <= 0)
        return false;
    const uint64_t pixels = static_cast<uint64_t>(width) * height;
    if (pixels > platform::JpegPixelLimit())
        return false;
    const uint64_t rows = static_cast<uint64_t>(JpegRowBytes(width)) * height;
    if (rows > static_cast<uint64_t>(INT_MAX))
        return false;
    const uint64_t needed = static_cast<uint64_t>(JpegRowBytes(width)) * (height - 1) + 3ULL * width;
    return needed <= static_cast<uint64_t>(capacity);
}

} // namespace

int EncodeRgbToJpeg(const BYTE* rgb, int width, int height, BYTE* out, int capacity)
{
    if (rgb == nullptr || out == nullptr || width <= 0 || height <= 0 || capacity <= 0)
        return 0;
    size_t written = 0;
    if (!platform::EncodeJpegInto(rgb, width, height, width * 3, kJpegCodecQuality, out,
                                  static_cast<size_t>(capacity), written))
        return 0;
    return static_cast<int>(written);
}

int DecodeJpegToRgb(const BYTE* jpeg, int length, BYTE* out, int capacity, uint32_t& width, uint32_t& height)
{
    if (jpeg == nullptr || length <= 0)
        return 0;
    int headerWidth = 0;
    int headerHeight = 0;
    if (!platform::ReadJpegSize(jpeg, static_cast<size_t>(length), headerWidth, headerHeight) ||
        headerWidth <= 0 || headerHeight <= 0)
        return 0;
    const auto w = static_cast<uint32_t>(headerWidth);
    const auto h = static_cast<uint32_t>(headerHeight);
    // The header alone may claim gigapixels: sizes the callers would allocate in int are refused.
    if (static_cast<uint64_t>(w) * h > platform::JpegPixelLimit() ||
        static_cast<uint64_t>(JpegRowBytes(w)) * h > static_cast<uint64_t>(INT_MAX))
        return 0;
    if (out == nullptr) {
        width = w;
        height = h;
        return 0;
    }
    if (!JpegFitsCapacity(w, h, capacity))
        return 0;
    platform::JpegDecodeOptions options;
    options.acceptTruncated = true;
    std::vector<BYTE> rows;
    int decodedWidth = 0;
    int decodedHeight = 0;
    if (!platform::DecodeJpeg(jpeg, static_cast<size_t>(length), rows, decodedWidth, decodedHeight, nullptr,
                              options) ||
        decodedWidth != headerWidth || decodedHeight != headerHeight)
        return 0;
    const size_t packed = static_cast<size_t>(w) * 3;
    for (uint32_t row = 0; row < h; ++row)
        std::memcpy(out + JpegRowBytes(w) * row, rows.data() + packed * row, packed);
    width = w;
    height = h;
    return static_cast<int>(packed * h);
}
