/*
 * Creates bitmaps and moves pixels between them and the caller's memory, in the manner of the
 * Win32 GDI calls. Each bitmap made here is held as a 32-bit QImage, while bitsPixel remembers the
 * depth it was asked for, which sets the row layout in GetBitmapBits and SetBitmapBits. Creation
 * runs through Wrap, which registers the image and returns its handle; later calls look the handle
 * up with BitmapOf. ReadRow and WriteRow do the packing, one row at a time, for device bitmaps and
 * DIBs alike. The CBitmap methods at the end pass their work to the free functions.
 */
#include <QtGui/QImage>

#include "platform/gdi/DrawnTexts.h"
#include "platform/gdi/GdiBitmap.h"

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiInternal.h"

#include <atomic>
#include <cstring>

namespace platform::gdi
{

BitmapObj::BitmapObj() : Object(Kind::Bitmap)
{
}
BitmapObj::~BitmapObj()
{
    // The notes on drawn texts are keyed by the image's address, so they go before the image does;
    // otherwise a later image at the same address would inherit them.
    MoveDrawnTexts(image.get(), nullptr);
}

namespace
{

// Rows of device bitmaps are aligned to 16 bits, rows of DIBs to 32 bits.
int DeviceStride(int width, int bpp)
{
    // Three pixels at 24 bits are 72 bits: (72 + 15) / 16 gives 5 words, so 10 bytes. DibStride
    // makes the same row 12 bytes, so the two are not interchangeable.
    return ((width * bpp + 15) / 16) * 2;
}
int DibStride(int width, int bpp)
{
    return ((width * bpp + 31) / 32) * 4;
}

constexpr int kMaxSide = 32768;
// Both limits apply: 32768 x 8192 just passes, 32768 x 8193 does not. At 4 bytes a pixel the
// largest image takes 1 GiB.
constexpr qint64 kMaxPixels = 16384LL * 16384LL;

bool SizeAllowed(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<qint64>(width) * height <= kMaxPixels;
}

HBITMAP Wrap(QImage image, int bitsPixel)
{
    // A QImage that could not get its memory is null, so a failed allocation ends here as a null
    // handle and is never registered.
    if (image.isNull())
        return nullptr;
    auto obj = std::make_shared<BitmapObj>();
    obj->image = std::make_unique<QImage>(std::move(image));
    obj->bitsPixel = bitsPixel;
    return static_cast<HBITMAP>(Register(std::move(obj)));
}

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // QImage leaves new memory uninitialised; the fill gives opaque black.
    if (!image.isNull())
        image.fill(0xFF000000u);
    return image;
}

// Reads one row of packed pixels (1, 24 or 32 bits; 24 and 32 in blue, green, red order).
void ReadRow(const BYTE* src, int bpp, QRgb* dest, int width)
{
    for (int x = 0; x < width; ++x) {
        switch (bpp) {
        case 1:
            // The leftmost pixel is the highest bit: pixel 10 is bit 0x20 of byte 1. A set bit is
            // white.
            dest[x] = (src[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFFFu : 0xFF000000u;
            break;
        case 24:
            dest[x] = qRgb(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
            break;
        default:
            dest[x] = qRgb(src[x * 4 + 2], src[x * 4 + 1], src[x * 4]);
            break;
        }
    }
}

// Sets 1-bit pixels one bit at a time and leaves padding untouched, so the callers clear the row
// first.
void WriteRow(const QRgb* src, int bpp, BYTE* dest, int width)
{
    for (int x = 0; x < width; ++x) {
        QRgb c = qUnpremultiply(src[x]);
        switch (bpp) {
        case 1:
            // qGray weighs red 11, green 16 and blue 5 out of 32: pure green comes to 127 and
            // turns black, yellow comes to 215 and turns white.
            if (qGray(c) >= 128)
                dest[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
            else
                dest[x / 8] &= static_cast<BYTE>(~(0x80 >> (x % 8)));
            break;
        case 24:
            dest[x * 3] = static_cast<BYTE>(qBlue(c));
            dest[x * 3 + 1] = static_cast<BYTE>(qGreen(c));
            dest[x * 3 + 2] = static_cast<BYTE>(qRed(c));
            break;
        default:
            dest[x * 4] = static_cast<BYTE>(qBlue(c));
            dest[x * 4 + 1] = static_cast<BYTE>(qGreen(c));
            dest[x * 4 + 2] = static_cast<BYTE>(qRed(c));
            dest[x * 4 + 3] = 0;
            break;
        }
    }
}

bool DibFormatOk(const BITMAPINFOHEADER& h)
{
    return h.biCompression == BI_RGB && (h.biBitCount == 24 || h.biBitCount == 32) &&
           SizeAllowed(h.biWidth, h.biHeight < 0 ? -h.biHeight : h.biHeight);
}

std::atomic<platform::BitmapResourceFinder> g_finder{nullptr};

// The image to read pixels from, converted when it is not held in 32 bits.
const QImage& Pixels(const BitmapObj& b, QImage& scratch)
{
    // The result may refer to scratch, so scratch has to outlive it. The bitmap itself keeps its
    // format, unlike in the calls that write pixels.
    if (b.image->depth() == 32)
        return *b.image;
    scratch = b.image->convertToFormat(QImage::Format_RGB32);
    return scratch;
}

} // namespace

bool DescribeBitmap(const BitmapObj& bitmap, BITMAP* out)
{
    if (!bitmap.image || bitmap.image->isNull())
        return false;
    out->bmType = 0;
    out->bmWidth = bitmap.image->width();
    out->bmHeight = bitmap.image->height();
    out->bmWidthBytes = DeviceStride(out->bmWidth, bitmap.bitsPixel);
    out->bmPlanes = 1;
    out->bmBitsPixel = static_cast<WORD>(bitmap.bitsPixel);
    out->bmBits = nullptr;
    return true;
}

} // namespace platform::gdi

using namespace platform::gdi;

void platform::SetBitmapResourceFinder(BitmapResourceFinder finder)
{
    g_finder.store(finder);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    if (!DCOf(hdc))
        return nullptr;
    // Always a colour bitmap, also for a memory DC that still holds its default bitmap:
    // the monochrome result Windows gives there is never what a caller wants.
    if (width <= 0 || height <= 0)
        return Wrap(Blank(1, 1), 32);
    if (!SizeAllowed(width, height))
        return nullptr;
    return Wrap(Blank(width, height), 32);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32))
        return nullptr;
    if (!SizeAllowed(width, height))
        return nullptr;
    QImage image = Blank(width, height);
    if (image.isNull())
        return nullptr;
    int bpp = static_cast<int>(bitsPerPixel);
    // Without bits the bitmap stays black. With them the buffer has to hold height * stride bytes,
    // top row first, as no length is passed to check against.
    if (bits != nullptr) {
        const BYTE* src = static_cast<const BYTE*>(bits);
        int stride = DeviceStride(width, bpp);
        for (int y = 0; y < height; ++y)
            ReadRow(src + static_cast<size_t>(y) * stride, bpp, reinterpret_cast<QRgb*>(image.scanLine(y)),
                    width);
    }
    return Wrap(std::move(image), bpp);
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage)
{
    if (header == nullptr || !DCOf(hdc) || usage != DIB_RGB_COLORS)
        return nullptr;
    int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    if (!SizeAllowed(header->biWidth, height))
        return nullptr;
    HBITMAP bitmap = Wrap(Blank(header->biWidth, height), 32);
    if (bitmap != nullptr && (init & CBM_INIT) && bits != nullptr && info != nullptr &&
        SetDIBits(hdc, bitmap, 0, static_cast<UINT>(height), bits, info, usage) == 0) {
        // SetDIBits copied no row; the handle is registered already, so it has to be deleted here
        // or it would leak.
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info, UINT usage)
{
    std::shared_ptr<BitmapObj> b = BitmapOf(bitmap);
    if (!b || info == nullptr || !DCOf(hdc) || usage != DIB_RGB_COLORS)
        return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    int width = b->image->width();
    int height = b->image->height();
    // A call without a buffer is a query: it fills in the header and returns the row count, so the
    // caller can allocate biSizeImage bytes and call again.
    if (bits == nullptr) {
        h.biWidth = width;
        h.biHeight = height;
        h.biPlanes = 1;
        if (h.biBitCount == 0)
            h.biBitCount = 32;
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(DibStride(width, h.biBitCount) * height);
        return height;
    }
    if (h.biCompression != BI_RGB || (h.biBitCount != 24 && h.biBitCount != 32) || h.biWidth != width)
        return 0;
    bool bottomUp = h.biHeight > 0;
    int stride = DibStride(width, h.biBitCount);
    QImage scratch;
    const QImage& src = Pixels(*b, scratch);
    int copied = 0;
    for (UINT i = 0; i < lines; ++i) {
        int dibRow = static_cast<int>(start + i);
        if (dibRow >= height)
            break;
        // Bottom-up DIBs begin with the lowest row: with height 10, start 2 and 3 lines, image
        // rows 7, 6 and 5 are read. They land at the beginning of bits, as the offset uses i and
        // not start.
        int y = bottomUp ? height - 1 - dibRow : dibRow;
        BYTE* dest = static_cast<BYTE*>(bits) + static_cast<size_t>(i) * stride;
        std::memset(dest, 0, static_cast<size_t>(stride));
        WriteRow(reinterpret_cast<const QRgb*>(src.constScanLine(y)), h.biBitCount, dest, width);
        ++copied;
    }
    return copied;
}

int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage)
{
    std::shared_ptr<BitmapObj> b = BitmapOf(bitmap);
    if (!b || bits == nullptr || info == nullptr || usage != DIB_RGB_COLORS)
        return 0;
    (void)hdc; // the bitmap alone decides the format, as for a device bitmap
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (!DibFormatOk(h) || h.biWidth != b->image->width())
        return 0;
    // ReadRow stores 32-bit pixels, hence the conversion. Assigning into the existing QImage keeps
    // its address, on which the drawn-text notes depend.
    if (b->image->depth() != 32)
        *b->image = b->image->convertToFormat(QImage::Format_RGB32);
    int height = b->image->height();
    int dibHeight = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    bool bottomUp = h.biHeight > 0;
    int stride = DibStride(h.biWidth, h.biBitCount);
    int copied = 0;
    for (UINT i = 0; i < lines; ++i) {
        int dibRow = static_cast<int>(start + i);
        if (dibRow >= dibHeight || dibRow >= height)
            break;
        int y = bottomUp ? height - 1 - dibRow : dibRow;
        const BYTE* src = static_cast<const BYTE*>(bits) + static_cast<size_t>(i) * stride;
        ReadRow(src, h.biBitCount, reinterpret_cast<QRgb*>(b->image->scanLine(y)), h.biWidth);
        ++copied;
    }
    return copied;
}

LONG GetBitmapBits(HBITMAP bitmap, LONG count, LPVOID bits)
{
    std::shared_ptr<BitmapObj> b = BitmapOf(bitmap);
    if (!b || bits == nullptr || count <= 0)
        return 0;
    int width = b->image->width();
    int stride = DeviceStride(width, b->bitsPixel);
    QImage scratch;
    const QImage& src = Pixels(*b, scratch);
    // WriteRow fills whole rows only, so each goes through this buffer and a short count can cut
    // the last one: 10 pixels at 24 bits make 30 bytes, and a count of 70 copies 30, 30 and 10.
    std::vector<BYTE> row(static_cast<size_t>(stride));
    LONG written = 0;
    for (int y = 0; y < src.height() && written < count; ++y) {
        std::fill(row.begin(), row.end(), 0);
        WriteRow(reinterpret_cast<const QRgb*>(src.constScanLine(y)), b->bitsPixel, row.data(), width);
        LONG n = std::min<LONG>(stride, count - written);
        std::memcpy(static_cast<BYTE*>(bits) + written, row.data(), static_cast<size_t>(n));
        written += n;
    }
    return written;
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits)
{
    std::shared_ptr<BitmapObj> b = BitmapOf(bitmap);
    if (!b || bits == nullptr)
        return 0;
    if (b->image->depth() != 32)
        *b->image = b->image->convertToFormat(QImage::Format_RGB32);
    int width = b->image->width();
    int stride = DeviceStride(width, b->bitsPixel);
    LONG used = 0;
    for (int y = 0; y < b->image->height(); ++y) {
        // Part rows are not taken, unlike in GetBitmapBits: with 30-byte rows, a count of 70
        // stores two rows and returns 60.
        if (static_cast<DWORD>(used + stride) > count)
            break;
        ReadRow(static_cast<const BYTE*>(bits) + used, b->bitsPixel,
                reinterpret_cast<QRgb*>(b->image->scanLine(y)), width);
        used += stride;
    }
    return used;
}

HBITMAP LoadBitmapResource(UINT id)
{
    platform::BitmapResourceFinder finder = g_finder.load();
    const BYTE* data = nullptr;
    size_t size = 0;
    if (finder == nullptr || !finder(id, &data, &size) || data == nullptr || size == 0)
        return nullptr;
    QImage image;
    // No format is named, so Qt recognises it from the data. The pixels are decoded into the
    // image's own memory, and data is not needed afterwards.
    if (!image.loadFromData(data, static_cast<int>(size)))
        return nullptr;
    return Wrap(image.convertToFormat(QImage::Format_RGB32), 32);
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    return Attach(ToGdiObj(LoadBitmapResource(id)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return Attach(
        ToGdiObj(::CreateCompatibleBitmap(dc != nullptr ? dc->GetSafeHdc() : nullptr, width, height)));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    // The :: is needed: the member hides the free function of the same name, and the call would
    // find the member again.
    return Attach(ToGdiObj(::CreateBitmap(width, height, planes, bitsPerPixel, bits)));
}

DWORD CBitmap::GetBitmapBits(DWORD count, LPVOID bits) const
{
    return static_cast<DWORD>(::GetBitmapBits(*this, static_cast<LONG>(count), bits));
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits)
{
    return static_cast<DWORD>(::SetBitmapBits(*this, count, bits));
}
