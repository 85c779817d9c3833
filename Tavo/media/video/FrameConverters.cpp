#include "Tavo/media/video/FrameConverters.h"

#include "Tavo/media/video/VideoDevice.h"

#include <algorithm>
#include <cstring>

namespace
{

size_t ChromaBytes(int width, int height)
{
    return static_cast<size_t>((width + 1) / 2) * static_cast<size_t>((height + 1) / 2);
}

bool UsableSize(int width, int height)
{
    return width > 0 && height > 0;
}

// The packed 4:2:2 layouts: the first row of each pair gives luma and chroma, the second only
// its luma. uAt and vAt are the chroma bytes' places within a 4-byte pixel pair.
size_t ConvertPacked422(int width, int height, const uint8_t* source, size_t sourceLength,
                        uint8_t* destination, size_t capacity, int uAt, int vAt)
{
    if (!UsableSize(width, height) || source == nullptr || destination == nullptr)
        return 0;
    const size_t rowBytes = static_cast<size_t>(width) * 2;
    const size_t total = I420FrameBytes(width, height);
    if (capacity < total || sourceLength < rowBytes * static_cast<size_t>(height))
        return 0;
    uint8_t* y = destination;
    uint8_t* u = destination + static_cast<size_t>(width) * height;
    uint8_t* v = u + ChromaBytes(width, height);
    const size_t chromaWidth = static_cast<size_t>((width + 1) / 2);
    for (int row = 0; row < height; ++row) {
        const uint8_t* in = source + rowBytes * static_cast<size_t>(row);
        uint8_t* yRow = y + static_cast<size_t>(row) * width;
        const bool chromaRow = row % 2 == 0;
        for (int x = 0; x < width; x += 2) {
            const uint8_t* pair = in + static_cast<size_t>(x) * 2;
            const bool whole = x + 1 < width;
            yRow[x] = pair[0];
            if (whole)
                yRow[x + 1] = pair[2];
            if (chromaRow) {
                // A lone last pixel carries one chroma byte only; the other stays neutral.
                const size_t at = static_cast<size_t>(row / 2) * chromaWidth + static_cast<size_t>(x / 2);
                u[at] = whole || uAt == 1 ? pair[uAt] : 128;
                v[at] = whole || vAt == 1 ? pair[vAt] : 128;
            }
        }
    }
    return total;
}

// The frames' YUV is read back by the devices' tables (VideoDevice.cpp), which scale luma by
// 255/219 and take no black level off, with chroma on the full BT.601 scale. RGB samples are
// written on that same scale, so an RGB camera or picture shows and saves with its own colours:
// luma is BT.601's studio-range weighting without the offset of 16 (black 0, white 219).
inline uint8_t RgbLuma(int r, int g, int b)
{
    return static_cast<uint8_t>((66 * r + 129 * g + 25 * b + 128) >> 8);
}

// A chroma sum in 1/256 steps, rounded, centred at 128; full blue or red would land one past 255.
inline uint8_t RgbChroma(int weighted)
{
    return static_cast<uint8_t>(std::clamp(128 + ((weighted + 128) >> 8), 0, 255));
}

template <int Bytes>
size_t ConvertRgbToI420(int width, int height, const uint8_t* source, size_t sourceLength,
                        uint8_t* destination, size_t capacity)
{
    if (!UsableSize(width, height) || source == nullptr || destination == nullptr)
        return 0;
    const size_t total = I420FrameBytes(width, height);
    if (capacity < total || sourceLength < static_cast<size_t>(width) * height * Bytes)
        return 0;
    uint8_t* y = destination;
    uint8_t* u = destination + static_cast<size_t>(width) * height;
    uint8_t* v = u + ChromaBytes(width, height);
    const size_t chromaWidth = static_cast<size_t>((width + 1) / 2);
    for (int row = 0; row < height; ++row) {
        const uint8_t* in = source + static_cast<size_t>(row) * width * Bytes;
        for (int x = 0; x < width; ++x) {
            const int b = in[x * Bytes];
            const int g = in[x * Bytes + 1];
            const int r = in[x * Bytes + 2];
            y[static_cast<size_t>(row) * width + x] = RgbLuma(r, g, b);
            // Written in row order, so each block keeps the chroma of its last (bottom-right) pixel.
            const size_t at = static_cast<size_t>(row / 2) * chromaWidth + static_cast<size_t>(x / 2);
            u[at] = RgbChroma(-43 * r - 85 * g + 128 * b);
            v[at] = RgbChroma(128 * r - 107 * g - 21 * b);
        }
    }
    return total;
}

} // namespace

size_t I420FrameBytes(int width, int height)
{
    if (!UsableSize(width, height))
        return 0;
    return static_cast<size_t>(width) * height + 2 * ChromaBytes(width, height);
}

size_t CopyI420Frame(int width, int height, const uint8_t* source, size_t sourceLength, uint8_t* destination,
                     size_t capacity)
{
    const size_t total = I420FrameBytes(width, height);
    if (total == 0 || source == nullptr || destination == nullptr || sourceLength < total || capacity < total)
        return 0;
    std::memcpy(destination, source, total);
    return total;
}

size_t CopyYv12Frame(int width, int height, const uint8_t* source, size_t sourceLength, uint8_t* destination,
                     size_t capacity)
{
    const size_t total = I420FrameBytes(width, height);
    if (total == 0 || source == nullptr || destination == nullptr || sourceLength < total || capacity < total)
        return 0;
    const size_t luma = static_cast<size_t>(width) * height;
    const size_t chroma = ChromaBytes(width, height);
    std::memcpy(destination, source, luma);
    std::memcpy(destination + luma, source + luma + chroma, chroma);
    std::memcpy(destination + luma + chroma, source + luma, chroma);
    return total;
}

size_t ConvertRgb24ToI420(int width, int height, const uint8_t* source, size_t sourceLength,
                          uint8_t* destination, size_t capacity)
{
    return ConvertRgbToI420<3>(width, height, source, sourceLength, destination, capacity);
}

size_t ConvertRgb32ToI420(int width, int height, const uint8_t* source, size_t sourceLength,
                          uint8_t* destination, size_t capacity)
{
    return ConvertRgbToI420<4>(width, height, source, sourceLength, destination, capacity);
}

size_t ConvertYuy2ToI420(int width, int height, const uint8_t* source, size_t sourceLength,
                         uint8_t* destination, size_t capacity)
{
    return ConvertPacked422(width, height, source, sourceLength, destination, capacity, 1, 3);
}

size_t ConvertYvyuToI420(int width, int height, const uint8_t* source, size_t sourceLength,
                         uint8_t* destination, size_t capacity)
{
    return ConvertPacked422(width, height, source, sourceLength, destination, capacity, 3, 1);
}

FrameConverter ConverterForColorSpace(uint32_t colorSpace)
{
    switch (colorSpace) {
    case VIDEO_CSP_RGB24:
        return ConvertRgb24ToI420;
    case VIDEO_CSP_RGB32:
    case VIDEO_CSP_ARGB32:
        return ConvertRgb32ToI420;
    case VIDEO_CSP_YUY2:
    case VIDEO_CSP_YUYV:
        return ConvertYuy2ToI420;
    case VIDEO_CSP_YVYU:
        return ConvertYvyuToI420;
    case VIDEO_CSP_YV12:
        return CopyYv12Frame;
    case VIDEO_CSP_I420:
        return CopyI420Frame;
    default:
        return nullptr;
    }
}
