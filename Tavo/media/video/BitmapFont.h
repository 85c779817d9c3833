#pragma once
// Text burnt into frames with a bitmap font: a 16x16 GB2312 font file (the HZK16 layout: 94
// characters a row from 0xA1A1 on, 32 bytes a glyph, 16 rows of 2 bytes, the highest bit
// leftmost) for double-byte characters and the built-in 8x16 table for single-byte ones. The
// video devices load the file with the first device when its path is set and free it with the
// last one.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// The glyphs of the single-byte characters: 16 rows of 8 pixels, the highest bit leftmost.
extern const uint8_t theAsciiFont8x16[256][16];

// The font file read whole, and the path it came from (up to 260 characters).
class CBitmapFont
{
  public:
    static constexpr size_t kMaxPath = 260;
    static constexpr size_t kGlyphBytes = 32;

    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] size_t Size() const;
    [[nodiscard]] std::string Path() const;
    // The path the devices load the font from; a longer one is refused (false).
    bool SetPath(const std::string& path);
    // The 32 bytes of the GB2312 character b1 b2 into glyph; false when the font is not loaded
    // or the glyph lies outside the file.
    bool CopyGlyph(uint8_t b1, uint8_t b2, uint8_t* glyph) const;

  private:
    friend bool LoadBitmapFont(const char* path);
    friend void FreeBitmapFont();

    // Drawing runs on the capture thread, loading and freeing on the UI thread.
    mutable std::mutex m_lock;
    std::vector<uint8_t> m_bytes;
    bool m_loaded = false;
    std::string m_path;
};

extern CBitmapFont theBitmapFont;

// True at once when a font is loaded; otherwise reads the file (program code page) whole and
// remembers its path. A file that cannot be opened is logged ("open hzk16 error") and one read
// short leaves no font: false.
bool LoadBitmapFont(const char* path);
void FreeBitmapFont();

// The text (code page 936, ended by a zero byte) into a frame of width x height pixels whose
// rows are stride bytes apart: at the top (2 rows down) or, with bottom, 3 rows above the
// bottom edge; from column 2, or ending 2 columns before the right edge unless leftAligned. Its
// box (8 columns a byte, at most 128 left-aligned, 152 right-aligned) is darkened first and set
// glyph pixels are white. Frames narrower than a variant's full-scale width get the layout
// scaled by width / its reference width. Pixels outside the frame are never written.
//
// 8-bit luma at full scale (wider than 285 pixels), 24-bit B, G, R pixels when scaled (from 286).
void DrawBitmapTextGray(uint8_t* image, int stride, int width, int height, bool leftAligned, const char* text,
                        bool bottom);
// 16-bit 5-6-5 pixels; full scale wider than 285 pixels, scaled from 286.
void DrawBitmapTextRgb565(uint8_t* image, int stride, int width, int height, bool leftAligned,
                          const char* text, bool bottom);
// 8-bit luma; full scale from 352 to 639 pixels wide, scaled from 352 otherwise.
void DrawBitmapTextGrayCif(uint8_t* image, int stride, int width, int height, bool leftAligned,
                           const char* text, bool bottom);
