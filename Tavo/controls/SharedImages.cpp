#include "Tavo/controls/SharedImages.h"

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiImageListCopy.h"

#include <vector>

namespace
{

constexpr int kImageSize = 16;
constexpr int kImageCount = 36;
constexpr int kStripWidth = kImageSize * kImageCount;
constexpr DWORD kMask = 0x00FF0000; // red in 0x00RRGGBB device bits
constexpr DWORD kInk = 0x00303030;
constexpr DWORD kPaper = 0x00FFFFFF;

class CStripPainter
{
  public:
    CStripPainter() : m_bits(static_cast<size_t>(kStripWidth) * kImageSize, kMask) {}

    void Pixel(int image, int x, int y, DWORD color)
    {
        if (x >= 0 && x < kImageSize && y >= 0 && y < kImageSize)
            m_bits[static_cast<size_t>(y) * kStripWidth + image * kImageSize + x] = color;
    }
    void Box(int image, int l, int t, int r, int b, DWORD fill, DWORD frame)
    {
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                Pixel(image, x, y, (y == t || y == b - 1 || x == l || x == r - 1) ? frame : fill);
    }
    // A filled triangle pointing along (dx, dy) whose tip sits at the centre plus 4 px.
    void Arrow(int image, int dx, int dy)
    {
        for (int i = 0; i < 5; ++i)
            for (int j = -i; j <= i; ++j) {
                const int along = 4 - i;
                Pixel(image, 8 + dx * along + dy * j, 8 + dy * along + dx * j, kInk);
            }
    }
    const DWORD* Bits() const { return m_bits.data(); }

  private:
    std::vector<DWORD> m_bits;
};

HBITMAP DrawStrip()
{
    CStripPainter p;
    p.Box(0, 2, 2, 14, 14, kPaper, kInk);
    p.Box(1, 2, 2, 14, 14, kPaper, kInk);
    for (int i = 0; i < 3; ++i) { // the tick
        p.Pixel(1, 4 + i, 7 + i, kInk);
        p.Pixel(1, 4 + i, 8 + i, kInk);
    }
    for (int i = 0; i < 5; ++i) {
        p.Pixel(1, 7 + i, 9 - i, kInk);
        p.Pixel(1, 7 + i, 10 - i, kInk);
    }
    p.Arrow(5, 1, 0);
    p.Arrow(6, -1, 0);
    p.Arrow(7, 0, -1);
    p.Arrow(8, 0, 1);
    p.Arrow(10, 0, -1);
    p.Arrow(11, 0, 1);
    p.Box(12, 4, 4, 13, 13, kPaper, kInk);
    p.Box(13, 4, 4, 13, 13, kPaper, kInk);
    for (int x = 6; x < 11; ++x) {
        p.Pixel(12, x, 8, kInk);
        p.Pixel(13, x, 8, kInk);
        p.Pixel(12, 8, x, kInk);
    }
    p.Arrow(29, 0, 1);
    return CreateBitmap(kStripWidth, kImageSize, 1, 32, p.Bits());
}

// Cuts the strip into its images, from the resource or drawn. NULL when no list could be made.
CImageList* PrepareSharedImages()
{
    auto* list = new CImageList;
    if (list->Create(IDB_SHARED_IMAGES, kImageSize, 0, kPaletteRedImageMask))
        return list;
    if (list->Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, 0, 0)) {
        HBITMAP strip = DrawStrip();
        const bool ok = ImageList_AddMasked(*list, strip, kPaletteRedImageMask) >= 0;
        DeleteObject(strip);
        if (ok)
            return list;
    }
    delete list;
    return nullptr;
}

} // namespace

BOOL LoadSharedImages(CImageList& list)
{
    if (list.GetSafeHandle() != nullptr)
        return FALSE;
    // Every grid and scroll bar holds the strip: cut it once and let each share the pictures.
    // Made on first use and kept for the process, as the resource it comes from is.
    static CImageList* const prepared = PrepareSharedImages();
    if (prepared == nullptr)
        return FALSE;
    list.m_hImageList = ImageList_Duplicate(*prepared);
    return list.GetSafeHandle() != nullptr ? TRUE : FALSE;
}
