#pragma once
// CSubtitle: up to two captions, a left and a right one, rendered into a one-line strip as wide
// as the frame and burnt into frames: lit strip pixels are copied, the rest of each caption's box
// is darkened so the text reads on any picture. The capture device stamps the time with it.

#include "platform/base/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class CSubtitle
{
  public:
    // Frame layouts Draw writes into.
    static constexpr int kBgr24 = 1; // B, G, R pixels; the stride counts pixels
    static constexpr int kLuma = 2;  // one byte a pixel; the stride counts bytes

    CSubtitle() = default;
    ~CSubtitle();
    CSubtitle(const CSubtitle&) = delete;
    CSubtitle& operator=(const CSubtitle&) = delete;

    // Builds the fonts and the strip for frames of this width and renders the texts held.
    void Create(int frameWidth);
    // Texts in GBK, at most 63 bytes kept; an empty or null text clears the caption.
    void SetLeftText(const char* text);
    void SetRightText(const char* text);
    // Burns the strip into the frame's first plane, 4 rows below its top edge (or 5 above its
    // bottom edge), mirrored left to right when asked. Rows and columns outside the frame
    // (m_frameWidth × m_frameHeight) are left alone.
    void Draw(uint8_t* plane, int stride, int mode, bool mirror, bool bottom);

    // The point size of the left caption for frames of this width.
    [[nodiscard]] static int PointSizeFor(int frameWidth);
    [[nodiscard]] int StripHeight() const { return m_stripHeight; }
    [[nodiscard]] int LeftDrawnWidth() const { return m_leftDrawn; }
    [[nodiscard]] int RightDrawnWidth() const { return m_rightDrawn; }

    int m_frameWidth = 0;
    int m_frameHeight = 0;

  private:
    void Render();
    void ReleaseResources();
    void SetText(std::string& held, const char* text);
    [[nodiscard]] bool InLeftBox(int column) const;
    [[nodiscard]] bool InRightBox(int column) const;

    HDC m_dc = nullptr;
    HFONT m_leftFont = nullptr;
    HFONT m_rightFont = nullptr;
    HGDIOBJ m_previousFont = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previousBitmap = nullptr;
    std::string m_left;
    std::string m_right;
    int m_stripHeight = 0;
    int m_builtWidth = 0;
    int m_leftDrawn = 0;
    int m_rightDrawn = 0;
    std::vector<uint8_t> m_strip; // rows of B, G, R, X, top row first
};
