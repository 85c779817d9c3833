#include "Tavo/media/video/BitmapFont.h"

#include "platform/system/Files.h"
#include "src/system/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

CBitmapFont theBitmapFont;

namespace
{

// What a frame's pixels are, and how one of them is darkened or lit.
enum class PixelKind { Luma, Bgr24, Rgb565 };

uint8_t Darkened(uint8_t v)
{
    return static_cast<uint8_t>(v / 2 + 52);
}

void DarkenPixel(uint8_t* at, PixelKind kind)
{
    switch (kind) {
    case PixelKind::Luma:
        *at = Darkened(*at);
        break;
    case PixelKind::Bgr24:
        for (int i = 0; i < 3; ++i)
            at[i] = Darkened(at[i]);
        break;
    case PixelKind::Rgb565: {
        uint16_t pixel = 0;
        std::memcpy(&pixel, at, 2);
        // Each channel through its top bits: widened to 8 bits, darkened, narrowed again.
        const auto red = static_cast<unsigned>(Darkened(static_cast<uint8_t>((pixel >> 11) << 3)) >> 3);
        const auto green =
            static_cast<unsigned>(Darkened(static_cast<uint8_t>(((pixel >> 5) & 0x3F) << 2)) >> 2);
        const auto blue = static_cast<unsigned>(Darkened(static_cast<uint8_t>((pixel & 0x1F) << 3)) >> 3);
        pixel = static_cast<uint16_t>((red << 11) | (green << 5) | blue);
        std::memcpy(at, &pixel, 2);
        break;
    }
    }
}

void LightPixel(uint8_t* at, PixelKind kind)
{
    switch (kind) {
    case PixelKind::Luma:
        *at = 255;
        break;
    case PixelKind::Bgr24:
        std::memset(at, 255, 3);
        break;
    case PixelKind::Rgb565:
        std::memset(at, 0xFF, 2);
        break;
    }
}

int BytesPerPixel(PixelKind kind)
{
    return kind == PixelKind::Luma ? 1 : kind == PixelKind::Bgr24 ? 3 : 2;
}

// The frame and its layout in the reference frame's pixels, taken to this frame's pixels.
class CTextCanvas
{
  public:
    CTextCanvas(uint8_t* image, int stride, int width, int height, PixelKind kind, double scale)
        : m_image(image), m_stride(stride), m_width(width), m_height(height), m_kind(kind), m_scale(scale)
    {
    }
    // A reference position as a pixel of this frame, taken to the nearest.
    [[nodiscard]] int Px(double reference) const
    {
        return static_cast<int>(std::lround(reference * m_scale));
    }
    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    [[nodiscard]] double Scale() const { return m_scale; }
    // Frame pixels of rows [top, bottom) and columns [left, right), clipped to the frame.
    template <typename Paint> void Fill(int left, int top, int right, int bottom, Paint paint)
    {
        for (int y = std::max(top, 0); y < std::min(bottom, m_height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, m_width); ++x)
                paint(m_image + static_cast<ptrdiff_t>(y) * m_stride +
                          static_cast<ptrdiff_t>(x) * BytesPerPixel(m_kind),
                      m_kind);
    }

  private:
    uint8_t* m_image;
    int m_stride;
    int m_width;
    int m_height;
    PixelKind m_kind;
    double m_scale;
};

// One glyph of columns x 16 rows whose bits come from rowBits, drawn with its left edge at the
// reference column x and its top at the reference row y, cut at the reference column limit.
template <typename RowBits>
void DrawGlyph(CTextCanvas& canvas, int x, int y, int columns, int limit, RowBits rowBits)
{
    for (int row = 0; row < 16; ++row) {
        const unsigned bits = rowBits(row);
        for (int column = 0; column < columns && x + column < limit; ++column) {
            if ((bits & (1u << (columns - 1 - column))) == 0)
                continue;
            canvas.Fill(canvas.Px(x + column), canvas.Px(y + row), canvas.Px(x + column + 1),
                        canvas.Px(y + row + 1), LightPixel);
        }
    }
}

void DrawBitmapText(CTextCanvas& canvas, bool leftAligned, const char* text, bool bottom)
{
    if (text == nullptr || canvas.Width() <= 0 || canvas.Height() <= 0)
        return;
    const size_t bytes = std::strlen(text);
    const int box = static_cast<int>(std::min<size_t>(bytes * 8, leftAligned ? 128 : 152));
    // The layout in the reference frame's pixels.
    const double referenceWidth = canvas.Width() / canvas.Scale();
    const double referenceHeight = canvas.Height() / canvas.Scale();
    const int left = leftAligned ? 2 : static_cast<int>(std::lround(referenceWidth)) - box - 2;
    const int top = bottom ? static_cast<int>(std::lround(referenceHeight)) - 3 - 15 : 2;
    canvas.Fill(canvas.Px(left), canvas.Px(top), canvas.Px(left + box + 1), canvas.Px(top + 16), DarkenPixel);
    const auto* at = reinterpret_cast<const uint8_t*>(text);
    const int end = left + box;
    for (int x = left; *at != 0 && x < end;) {
        if (*at >= 0x80) {
            if (at[1] == 0)
                break;
            uint8_t glyph[CBitmapFont::kGlyphBytes];
            // A character the font does not hold leaves its columns dark.
            if (theBitmapFont.CopyGlyph(at[0], at[1], glyph))
                DrawGlyph(canvas, x, top, 16, end, [&](int row) {
                    return static_cast<unsigned>(glyph[2 * row] << 8 | glyph[2 * row + 1]);
                });
            x += 16;
            at += 2;
        } else {
            const uint8_t* rows = theAsciiFont8x16[*at];
            DrawGlyph(canvas, x, top, 8, end, [&](int row) { return static_cast<unsigned>(rows[row]); });
            x += 8;
            ++at;
        }
    }
}

} // namespace

bool CBitmapFont::IsLoaded() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_loaded;
}

size_t CBitmapFont::Size() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_bytes.size();
}

std::string CBitmapFont::Path() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_path;
}

bool CBitmapFont::SetPath(const std::string& path)
{
    if (path.size() >= kMaxPath)
        return false;
    std::lock_guard<std::mutex> hold(m_lock);
    m_path = path;
    return true;
}

bool CBitmapFont::CopyGlyph(uint8_t b1, uint8_t b2, uint8_t* glyph) const
{
    if (b1 < 0xA1 || b2 < 0xA1)
        return false;
    const size_t offset =
        ((static_cast<size_t>(b1) - 0xA1) * 94 + (static_cast<size_t>(b2) - 0xA1)) * kGlyphBytes;
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_loaded || offset + kGlyphBytes > m_bytes.size())
        return false;
    std::memcpy(glyph, m_bytes.data() + offset, kGlyphBytes);
    return true;
}

bool LoadBitmapFont(const char* path)
{
    if (theBitmapFont.IsLoaded())
        return true;
    if (path == nullptr || std::strlen(path) >= CBitmapFont::kMaxPath)
        return false;
    FILE* file = _tfopen(path, "rb");
    if (file == nullptr) {
        theLog.Write(kLogError, "%s,%d\nopen hzk16 error", "BitmapFont", __LINE__);
        return false;
    }
    std::vector<uint8_t> bytes;
    bool whole = std::fseek(file, 0, SEEK_END) == 0;
    const long size = whole ? std::ftell(file) : -1;
    whole = whole && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (whole) {
        bytes.resize(static_cast<size_t>(size));
        whole = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    if (!whole)
        return false;
    std::lock_guard<std::mutex> hold(theBitmapFont.m_lock);
    theBitmapFont.m_bytes = std::move(bytes);
    theBitmapFont.m_loaded = true;
    theBitmapFont.m_path = path;
    return true;
}

void FreeBitmapFont()
{
    std::lock_guard<std::mutex> hold(theBitmapFont.m_lock);
    theBitmapFont.m_bytes.clear();
    theBitmapFont.m_bytes.shrink_to_fit();
    theBitmapFont.m_loaded = false;
}

void DrawBitmapTextGray(uint8_t* image, int stride, int width, int height, bool leftAligned, const char* text,
                        bool bottom)
{
    const bool full = width > 285;
    CTextCanvas canvas(image, stride, width, height, full ? PixelKind::Luma : PixelKind::Bgr24,
                       full ? 1.0 : width / 286.0);
    DrawBitmapText(canvas, leftAligned, text, bottom);
}

void DrawBitmapTextRgb565(uint8_t* image, int stride, int width, int height, bool leftAligned,
                          const char* text, bool bottom)
{
    CTextCanvas canvas(image, stride, width, height, PixelKind::Rgb565, width > 285 ? 1.0 : width / 286.0);
    DrawBitmapText(canvas, leftAligned, text, bottom);
}

void DrawBitmapTextGrayCif(uint8_t* image, int stride, int width, int height, bool leftAligned,
                           const char* text, bool bottom)
{
    const bool full = width >= 352 && width < 640;
    CTextCanvas canvas(image, stride, width, height, PixelKind::Luma, full ? 1.0 : width / 352.0);
    DrawBitmapText(canvas, leftAligned, text, bottom);
}
