/*
 * Converts planar I420 and YV12 pictures to 16, 24 or 32-bit RGB and supplies the basic behaviour
 * of CVideoDevice. Every conversion uses the same fixed-point coefficients, held in tables that
 * are built once on first use, so the table loops and the AVX2 path agree on each pixel.
 * ConvertI420ToRgb checks its input, puts the chroma planes in U, V order and picks the loop for
 * the pixel size. The device part counts live objects, which decides when the shared bitmap font
 * is loaded and freed, and stores the frame size and rate.
 */
#include "Tavo/media/video/VideoDevice.h"

#include "Tavo/media/video/BitmapFont.h"
#include "Tavo/media/video/I420ToRgb32Avx2.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <mutex>

namespace
{

// Guards the one write to the tables; after that they are only read, so threads share them without
// a lock.
std::once_flag g_yuvTablesBuilt;
YuvTables g_yuvTables;

// Coefficients are in 1/256 steps: 359 is about 1.402 and 298 about 1.164. Chroma is centred on
// 128, where all four chroma entries are 0, so a neutral sample leaves pure grey. No black level
// is subtracted, so luma 0 gives 0.
void BuildYuvTables()
{
    for (int i = 0; i < 256; ++i) {
        g_yuvTables.vRed[i] = 359 * (i - 128);
        g_yuvTables.uGreen[i] = -88 * (i - 128);
        g_yuvTables.vGreen[i] = -183 * (i - 128);
        g_yuvTables.uBlue[i] = 454 * (i - 128);
        g_yuvTables.luma[i] = 298 * i;
    }
}

// Takes a sum in 1/256 steps down to a byte. The limit 65280 is 255 × 256: luma 219 with neutral
// chroma gives 65262, which shifts to 254, while luma 220 gives 65560 and is held at 255.
inline uint8_t ClampChannel(int32_t x)
{
    if (x < 0)
        return 0;
    if (x > 65280)
        return 255;
    return static_cast<uint8_t>(x >> 8);
}

template <int Bits> inline void StorePixel(uint8_t* at, uint8_t red, uint8_t green, uint8_t blue)
{
    // Packs 5 bits of red, 6 of green and 5 of blue, low byte first. Red 255, green 128, blue 0
    // make 0xFC00, stored as 00 FC.
    if constexpr (Bits == 16) {
        const auto word = static_cast<uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
        at[0] = static_cast<uint8_t>(word & 0xFF);
        at[1] = static_cast<uint8_t>(word >> 8);
    } else {
        at[0] = blue;
        at[1] = green;
        at[2] = red;
    }
}

// Two luma rows at a time with one chroma pair per 2×2 block; the last column and row of an odd
// picture are a block of their own, so nothing past width × height is read or written.
template <int Bits>
void ConvertRows(const uint8_t* y, int yStride, const uint8_t* u, const uint8_t* v, int chromaStrideU,
                 int chromaStrideV, int width, int height, uint8_t* destination, int pitch, bool flip)
{
    constexpr int kBytes = Bits / 8;
    const YuvTables& t = GetYuvTables();
    for (int row = 0; row < height; row += 2) {
        const uint8_t* uRow = u + static_cast<ptrdiff_t>(row / 2) * chromaStrideU;
        const uint8_t* vRow = v + static_cast<ptrdiff_t>(row / 2) * chromaStrideV;
        const int rows = std::min(2, height - row);
        for (int pair = 0; pair < rows; ++pair) {
            const int line = row + pair;
            const uint8_t* yRow = y + static_cast<ptrdiff_t>(line) * yStride;
            uint8_t* out = destination + static_cast<ptrdiff_t>(flip ? height - 1 - line : line) * pitch;
            for (int column = 0; column < width; column += 2) {
                // Both pixels of the pair share these four lookups; only luma is read per pixel.
                const int r = t.vRed[vRow[column / 2]];
                const int gu = t.uGreen[uRow[column / 2]];
                const int gv = t.vGreen[vRow[column / 2]];
                const int b = t.uBlue[uRow[column / 2]];
                const int columns = std::min(2, width - column);
                for (int c = 0; c < columns; ++c) {
                    const int l = t.luma[yRow[column + c]];
                    StorePixel<Bits>(out + static_cast<ptrdiff_t>(column + c) * kBytes, ClampChannel(l + r),
                                     ClampChannel(l + gu + gv), ClampChannel(l + b));
                }
            }
        }
    }
}

// The 32-bit form of machines without AVX2 and of the columns the AVX2 form leaves: each row
// pair's chroma is looked up once into short runs of per-pixel offsets, then every pixel is one
// multiply, three adds and three clamps with no branch. The results are the tables' exactly (luma
// is the luma table's own 298 × Y).
void ConvertRows32(const uint8_t* y, int yStride, const uint8_t* u, const uint8_t* v, int chromaStrideU,
                   int chromaStrideV, int width, int height, uint8_t* destination, int pitch, bool flip)
{
    static_assert(std::endian::native == std::endian::little, "pixels are written as B, G, R, X words");
    // Must stay even: each run then starts on a new chroma sample, and the offset arrays have room
    // for the spare entry an odd run writes. A width of 1920 is done as runs of 1024 and 896.
    constexpr int kRun = 1024;
    const YuvTables& t = GetYuvTables();
    int32_t redOffset[kRun];
    int32_t greenOffset[kRun];
    int32_t blueOffset[kRun];
    // Limits before shifting, which gives the same bytes as ClampChannel; the unsigned result can
    // be shifted straight into the pixel word.
    const auto clamp = [](int32_t x) { return static_cast<uint32_t>(std::min(std::max(x, 0), 65280)) >> 8; };
    for (int row = 0; row < height; row += 2) {
        const uint8_t* uRow = u + static_cast<ptrdiff_t>(row / 2) * chromaStrideU;
        const uint8_t* vRow = v + static_cast<ptrdiff_t>(row / 2) * chromaStrideV;
        const int rows = std::min(2, height - row);
        for (int start = 0; start < width; start += kRun) {
            const int count = std::min(kRun, width - start);
            // start is even, so run position i takes chroma sample (start + i) / 2.
            const uint8_t* uRun = uRow + start / 2;
            const uint8_t* vRun = vRow + start / 2;
            // Rounded up so that the last pixel of an odd run has its offsets: 5 pixels take 3
            // chroma samples and fill 6 entries, the sixth unused.
            for (int i = 0; i < (count + 1) / 2; ++i) {
                const int32_t red = t.vRed[vRun[i]];
                const int32_t green = t.uGreen[uRun[i]] + t.vGreen[vRun[i]];
                const int32_t blue = t.uBlue[uRun[i]];
                redOffset[2 * i] = redOffset[2 * i + 1] = red;
                greenOffset[2 * i] = greenOffset[2 * i + 1] = green;
                blueOffset[2 * i] = blueOffset[2 * i + 1] = blue;
            }
            // Both rows of the pair reuse the offsets just filled, so they must be complete before
            // this loop starts.
            for (int pair = 0; pair < rows; ++pair) {
                const int line = row + pair;
                const uint8_t* yRun = y + static_cast<ptrdiff_t>(line) * yStride + start;
                uint8_t* out = destination + static_cast<ptrdiff_t>(flip ? height - 1 - line : line) * pitch +
                               static_cast<ptrdiff_t>(start) * 4;
                for (int i = 0; i < count; ++i) {
                    const int32_t l = 298 * yRun[i];
                    uint32_t pixel;
                    // The old pixel is read first because its top byte is kept, as in the AVX2
                    // form. Copying through memcpy puts no alignment demand on the destination.
                    std::memcpy(&pixel, out + static_cast<ptrdiff_t>(i) * 4, 4);
                    pixel = (pixel & 0xFF000000U) | clamp(l + redOffset[i]) << 16 |
                            clamp(l + greenOffset[i]) << 8 | clamp(l + blueOffset[i]);
                    std::memcpy(out + static_cast<ptrdiff_t>(i) * 4, &pixel, 4);
                }
            }
        }
    }
}

} // namespace

// Callers that arrive during the first build wait until it has finished, so none sees half-filled
// tables. The reference stays valid for the life of the program.
const YuvTables& GetYuvTables()
{
    std::call_once(g_yuvTablesBuilt, BuildYuvTables);
    return g_yuvTables;
}

// Returns false, with nothing written, for a null plane or destination, an empty size, another
// colour space or an unsupported pixel size. The destination must hold height rows of pitch bytes.
bool ConvertI420ToRgb(const FramePlanes& planes, const FrameStrides& strides, int width, int height,
                      uint32_t colorSpace, uint8_t* destination, int pitch, bool flip, int bitsPerPixel)
{
    if (destination == nullptr || width <= 0 || height <= 0 || planes.plane[0] == nullptr ||
        planes.plane[1] == nullptr || planes.plane[2] == nullptr)
        return false;
    if (colorSpace != VIDEO_CSP_I420 && colorSpace != VIDEO_CSP_YV12)
        return false;
    // YV12 stores V before U, so its planes 1 and 2 are exchanged here together with their
    // strides; the loops below then need to know only one order.
    const bool i420 = colorSpace == VIDEO_CSP_I420;
    const uint8_t* u = planes.plane[i420 ? 1 : 2];
    const uint8_t* v = planes.plane[i420 ? 2 : 1];
    const int uStride = strides.stride[i420 ? 1 : 2];
    const int vStride = strides.stride[i420 ? 2 : 1];
    switch (bitsPerPixel) {
    case 16:
        ConvertRows<16>(planes.plane[0], strides.stride[0], u, v, uStride, vStride, width, height,
                        destination, pitch, flip);
        return true;
    case 24:
        ConvertRows<24>(planes.plane[0], strides.stride[0], u, v, uStride, vStride, width, height,
                        destination, pitch, flip);
        return true;
    case 32: {
        // At a width of 1000 the AVX2 form does 992 columns and the plain loop the last 8,
        // starting at chroma sample 496. Below 16 columns, or without AVX2, the plain loop does
        // them all.
        const int done = CanConvertWithAvx2()
                             ? ConvertI420ToRgb32Avx2(planes.plane[0], strides.stride[0], u, v, uStride,
                                                      vStride, width, height, destination, pitch, flip)
                             : 0;
        // done is a multiple of 16, so the rest starts on a chroma sample of its own.
        if (done < width)
            ConvertRows32(planes.plane[0] + done, strides.stride[0], u + done / 2, v + done / 2, uStride,
                          vStride, width - done, height, destination + static_cast<ptrdiff_t>(done) * 4,
                          pitch, flip);
        return true;
    }
    default:
        return false;
    }
}

std::atomic<int> CVideoDevice::s_liveDevices{0};

CVideoDevice::CVideoDevice()
{
    // The tables are made before any frame can reach a device; the first device brings the
    // bitmap font when its path is set.
    (void)GetYuvTables();
    // fetch_add returns the count before the addition, so only the device that raises it from 0
    // tries to load the font. An empty path or a font already loaded skips the load.
    if (s_liveDevices.fetch_add(1) == 0) {
        const std::string fontPath = theBitmapFont.Path();
        if (!fontPath.empty() && !theBitmapFont.IsLoaded())
            (void)LoadBitmapFont(fontPath.c_str());
    }
}

CVideoDevice::~CVideoDevice()
{
    // The last device takes the font with it.
    if (s_liveDevices.fetch_sub(1) == 1)
        FreeBitmapFont();
}

// The base device saves nothing and reports that with false.
bool CVideoDevice::SaveFrame(const char* /*path*/)
{
    return false;
}

bool CVideoDevice::SetFrameSize(int width, int height)
{
    m_width = static_cast<uint32_t>(width);
    m_height = static_cast<uint32_t>(height);
    return true;
}

bool CVideoDevice::SetFrameRate(int fps)
{
    // A rate of 0 selects the default of 10 frames a second.
    m_frameRate = fps == 0 ? 10U : static_cast<uint32_t>(fps);
    return true;
}

void CVideoDevice::Refresh()
{
}

// The base device shows no frames, so it ignores the planes and answers false.
bool CVideoDevice::OutputFrame(const FramePlanes& /*planes*/, const FrameStrides& /*strides*/,
                               int /*timestamp*/)
{
    return false;
}

void CVideoDevice::SourceLost()
{
}

int CVideoDevice::LiveDevices()
{
    // A momentary value: other threads may create or destroy devices right after it is read.
    return s_liveDevices;
}
