/*
 * Draws up to two captions with GDI into a 32-bit strip, reads the strip back into memory and
 * burns that copy into video frames. Create builds the device context, fonts and bitmap for one
 * frame width, and Render redraws both captions whenever a text changes. Draw reads only the
 * memory copy and the drawn widths, and rebuilds the strip first when m_frameWidth no longer
 * matches the width it was built for. The caller therefore sets m_frameWidth and m_frameHeight
 * before Draw. A null m_dc marks the strip as not built, and both Render and Draw then do nothing.
 */
#include "Tavo/media/video/Subtitle.h"

#include "Tavo/controls/Palette.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiText.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr size_t kMaxTextBytes = 63;
constexpr int kScreenDpi = 96;
constexpr int kTopRow = 4;
constexpr int kBottomGap = 5;
constexpr int kMargin = 4;
// The layer cannot pick a face by its average width; Arial Black at 10 px width is about this tall.
constexpr int kRightFontHeight = 15;

// Halves the contrast and lifts the result: 0 becomes 56 and 255 becomes 127 + 56 = 183, so the
// sum stays within a byte.
uint8_t Darken(uint8_t value)
{
    return static_cast<uint8_t>(value / 2 + 56);
}

} // namespace

CSubtitle::~CSubtitle()
{
    ReleaseResources();
}

int CSubtitle::PointSizeFor(int frameWidth)
{
    // The first two limits are inclusive and the last is not: 320 gives 12, 623 gives 16 and 624
    // gives 24.
    if (frameWidth <= 176)
        return 6;
    if (frameWidth <= 320)
        return 12;
    if (frameWidth < 624)
        return 16;
    return 24;
}

void CSubtitle::Create(int frameWidth)
{
    ReleaseResources();
    // Recorded before anything can fail, so after a failure Draw does not try to build the same
    // width again on each frame.
    m_builtWidth = frameWidth;
    if (frameWidth <= 0)
        return;
    m_dc = CreateCompatibleDC(nullptr);
    if (m_dc == nullptr)
        return;
    const std::string leftFace = platform::Utf8ToGbkString("黑体");
    // A negative height asks GDI for the character height without internal leading. Points become
    // pixels at 96 dpi: 24 points give 24 × 96 / 72 = 32 pixels.
    m_leftFont = CreateFont(-(PointSizeFor(frameWidth) * kScreenDpi / 72), 0, 0, 0, FW_BOLD, FALSE, FALSE,
                            FALSE, GB2312_CHARSET, 0, 0, PROOF_QUALITY, 0, leftFace.c_str());
    m_rightFont = CreateFont(-kRightFontHeight, 8 * kScreenDpi / 72, 0, 0, FW_HEAVY, FALSE, FALSE, FALSE,
                             ANSI_CHARSET, OUT_RASTER_PRECIS, 0, PROOF_QUALITY, FIXED_PITCH, "Arial Black");
    // The font the context came with is kept, because ReleaseResources must select it back before
    // deleting ours.
    m_previousFont = SelectObject(m_dc, ToGdiObj(m_leftFont));
    SetTextColor(m_dc, kPaletteWhiteText);
    SetBkColor(m_dc, kPaletteBlackBack);
    SetBkMode(m_dc, OPAQUE);
    // Measured with the left font selected, so the left font alone sets the strip height; the
    // right caption is centred within it. The floor of 1 keeps the bitmap from having no rows.
    const std::string probe = platform::Utf8ToGbkString("字幕测试");
    SIZE extent{};
    GetTextExtentPoint32(m_dc, probe.c_str(), static_cast<int>(probe.size()), &extent);
    m_stripHeight = std::max<int>(1, extent.cy);
    m_bitmap = CreateBitmap(frameWidth, m_stripHeight, 1, 32, nullptr);
    if (m_bitmap == nullptr) {
        ReleaseResources();
        return;
    }
    m_previousBitmap = SelectObject(m_dc, ToGdiObj(m_bitmap));
    m_strip.assign(static_cast<size_t>(frameWidth) * m_stripHeight * 4, 0);
    Render();
}

// Both widths are reset first, so a cleared caption leaves no darkened box behind. The zeroed
// strip is copied into the bitmap to wipe the old text before drawing.
void CSubtitle::Render()
{
    m_leftDrawn = 0;
    m_rightDrawn = 0;
    if (m_dc == nullptr)
        return;
    std::fill(m_strip.begin(), m_strip.end(), 0);
    SetBitmapBits(m_bitmap, static_cast<DWORD>(m_strip.size()), m_strip.data());
    SetTextColor(m_dc, kPaletteWhiteText);
    const auto drawOne = [&](const std::string& text, HFONT font, RECT box, UINT align) {
        SelectObject(m_dc, ToGdiObj(font));
        DrawText(m_dc, text.c_str(), static_cast<int>(text.size()), &box, DT_SINGLELINE | DT_VCENTER | align);
        SIZE extent{};
        GetTextExtentPoint32(m_dc, text.c_str(), static_cast<int>(text.size()), &extent);
        // The measured text width becomes the width of the box that Draw darkens.
        return static_cast<int>(extent.cx);
    };
    // The right caption is drawn first, so where the two overlap the left one covers it.
    if (!m_right.empty())
        m_rightDrawn =
            drawOne(m_right, m_rightFont, RECT{0, 0, m_builtWidth - kMargin, m_stripHeight}, DT_RIGHT);
    if (!m_left.empty())
        m_leftDrawn =
            drawOne(m_left, m_leftFont, RECT{kMargin, 0, m_builtWidth - kMargin, m_stripHeight}, DT_LEFT);
    SelectObject(m_dc, ToGdiObj(m_leftFont));
    GetBitmapBits(m_bitmap, static_cast<LONG>(m_strip.size()), m_strip.data());
}

// Reads at most 63 bytes, and renders only when the text differs from the one held. A text set
// before Create is just stored, and Create renders it at its end.
void CSubtitle::SetText(std::string& held, const char* text)
{
    const std::string wanted =
        text == nullptr ? std::string() : std::string(text, strnlen(text, kMaxTextBytes));
    if (wanted == held)
        return;
    held = wanted;
    Render();
}

void CSubtitle::SetLeftText(const char* text)
{
    SetText(m_left, text);
}

void CSubtitle::SetRightText(const char* text)
{
    SetText(m_right, text);
}

// Columns here are strip columns, before any mirroring. A drawn width of 100 covers columns 4 to
// 103.
bool CSubtitle::InLeftBox(int column) const
{
    return m_leftDrawn > 0 && column >= kMargin && column < m_leftDrawn + kMargin;
}

// Counted from the right edge: 50 pixels drawn in a strip of 640 cover columns 586 to 635.
bool CSubtitle::InRightBox(int column) const
{
    return m_rightDrawn > 0 && column >= m_builtWidth - m_rightDrawn - kMargin &&
           column < m_builtWidth - kMargin;
}

void CSubtitle::Draw(uint8_t* plane, int stride, int mode, bool mirror, bool bottom)
{
    if (m_left.empty() && m_right.empty())
        return;
    if (m_frameWidth != m_builtWidth)
        Create(m_frameWidth);
    if (m_dc == nullptr || plane == nullptr || (mode != kBgr24 && mode != kLuma))
        return;
    const int bytes = mode == kBgr24 ? 3 : 1;
    // The stride counts pixels for BGR, so 320 means 960 bytes a row; for luma it is already in
    // bytes.
    const size_t rowBytes = static_cast<size_t>(stride) * (mode == kBgr24 ? 3 : 1);
    const int columns = std::min(m_frameWidth, m_builtWidth);
    for (int i = 0; i < m_stripHeight; ++i) {
        // With bottom set, strip rows run upwards in memory: in a frame of 480 rows, strip row 0
        // lands on row 475 and row 1 on 474. The text is upright when the frame is stored bottom
        // row first.
        const int row = bottom ? m_frameHeight - i - kBottomGap : i + kTopRow;
        if (row < 0 || row >= m_frameHeight)
            continue;
        uint8_t* out = plane + static_cast<size_t>(row) * rowBytes;
        const uint8_t* strip = &m_strip[static_cast<size_t>(i) * m_builtWidth * 4];
        for (int j = 0; j < columns; ++j) {
            // Only the target column is mirrored; the strip and box lookups keep using j, so text
            // and box turn over together.
            const int column = mirror ? m_frameWidth - 1 - j : j;
            uint8_t* pixel = out + static_cast<size_t>(column) * bytes;
            const uint8_t* lit = strip + static_cast<size_t>(j) * 4;
            // A pixel counts as text if any colour byte is set. In luma mode only its first byte,
            // blue, is copied.
            if (lit[0] != 0 || lit[1] != 0 || lit[2] != 0) {
                std::memcpy(pixel, lit, static_cast<size_t>(bytes));
            } else if (InLeftBox(j) || InRightBox(j)) {
                for (int b = 0; b < bytes; ++b)
                    pixel[b] = Darken(pixel[b]);
            }
        }
    }
}

// GDI does not delete a font or bitmap that is still selected into a context, so the original
// objects go back first, then the context is deleted, then ours. Clearing the handles lets this
// run again without a double delete. The texts and m_builtWidth are kept.
void CSubtitle::ReleaseResources()
{
    if (m_dc != nullptr) {
        if (m_previousBitmap != nullptr)
            SelectObject(m_dc, m_previousBitmap);
        if (m_previousFont != nullptr)
            SelectObject(m_dc, m_previousFont);
        DeleteDC(m_dc);
    }
    if (m_bitmap != nullptr)
        DeleteObject(m_bitmap);
    if (m_leftFont != nullptr)
        DeleteObject(m_leftFont);
    if (m_rightFont != nullptr)
        DeleteObject(m_rightFont);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_leftFont = nullptr;
    m_rightFont = nullptr;
    m_previousBitmap = nullptr;
    m_previousFont = nullptr;
    m_stripHeight = 0;
    m_leftDrawn = 0;
    m_rightDrawn = 0;
    m_strip.clear();
}
