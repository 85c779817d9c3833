/*
 * Implements image lists on top of Qt images, with the CImageList methods as a thin layer that
 * owns one handle. A handle is resolved to a shared list object on each call, and a bad handle or
 * index makes the call fail without touching the list. Adding a bitmap does the costly work: it
 * clears the mask colour and cuts the strip into equal cells, so drawing only has to blend one
 * finished image. A list must be created before images are added, and its cell size stays fixed
 * from then on.
 */
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "platform/GdiImageList.h"

#include "platform/GdiDC.h"
#include "platform/GdiInternal.h"

#include <vector>

using namespace platform::gdi;

namespace platform::gdi
{

struct ImageListObj final : Object {
    ImageListObj() : Object(Kind::ImageList) {}
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    std::vector<QImage> images; // ARGB32 premultiplied, cx x cy each
};

} // namespace platform::gdi

namespace
{

// The returned shared pointer keeps the list alive for the length of the call. It can be empty, so
// callers test it first.
std::shared_ptr<ImageListObj> ListOf(HIMAGELIST list)
{
    return Get<ImageListObj>(list, Kind::ImageList);
}

} // namespace

// The initial and grow counts are ignored because the vector grows by itself. Sizes of zero or
// less are refused; ImageList_AddMasked steps by cx and would never finish with a step of zero.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int)
{
    if (cx <= 0 || cy <= 0)
        return nullptr;
    auto list = std::make_shared<ImageListObj>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    return static_cast<HIMAGELIST>(Register(std::move(list)));
}

BOOL ImageList_Destroy(HIMAGELIST list)
{
    // The kind is checked first, so that a handle to some other object is not unregistered here.
    return ListOf(list) && Unregister(list) ? TRUE : FALSE;
}

// Returns the index of the first image added, or -1. A 50-pixel strip in a list 16 wide adds three
// images, and the last two pixels are left out.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask)
{
    std::shared_ptr<ImageListObj> l = ListOf(list);
    std::shared_ptr<BitmapObj> b = BitmapOf(bitmap);
    if (!l || !b || b->image->width() < l->cx)
        return -1;
    QImage strip = b->image->convertToFormat(QImage::Format_ARGB32);
    if (l->flags & ILC_MASK) {
        // COLORREF and QRgb order their channels differently, so the key is built channel by
        // channel. qRgb makes it opaque, which is why each pixel's alpha is forced to 255 before
        // the comparison.
        QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
        for (int y = 0; y < strip.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < strip.width(); ++x)
                if ((row[x] | 0xFF000000u) == key)
                    row[x] = 0;
        }
    }
    int first = static_cast<int>(l->images.size());
    for (int x = 0; x + l->cx <= strip.width(); x += l->cx) {
        QImage image(l->cx, l->cy, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter p(&image);
        // Source mode copies alpha as it is, so cleared pixels stay transparent in the cell.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // A strip taller than the cell is cut off; a shorter one leaves the lower rows transparent
        // from the fill above.
        p.drawImage(0, 0, strip, x, 0, l->cx, std::min(l->cy, strip.height()));
        // The painter must let go of the image before it is moved into the list.
        p.end();
        l->images.push_back(std::move(image));
    }
    return first;
}

int ImageList_GetImageCount(HIMAGELIST list)
{
    std::shared_ptr<ImageListObj> l = ListOf(list);
    return l ? static_cast<int>(l->images.size()) : 0;
}

BOOL ImageList_GetImageInfo(HIMAGELIST list, int index, IMAGEINFO* info)
{
    std::shared_ptr<ImageListObj> l = ListOf(list);
    if (!l || info == nullptr || index < 0 || index >= static_cast<int>(l->images.size()))
        return FALSE;
    *info = IMAGEINFO{};
    // The rectangle is given as if the images lay side by side in one strip: index 2 at width 16
    // spans 32 to 48. They are really stored separately.
    info->rcImage = RECT{index * l->cx, 0, (index + 1) * l->cx, l->cy};
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC hdc, int x, int y, UINT)
{
    std::shared_ptr<ImageListObj> l = ListOf(list);
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!l || !dc || index < 0 || index >= static_cast<int>(l->images.size()))
        return FALSE;
    if (QPainter* p = BeginPaint(*dc)) {
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->drawImage(x, y, l->images[static_cast<size_t>(index)]);
        ForgetPainterState(*dc);
    }
    return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST list, int index)
{
    std::shared_ptr<ImageListObj> l = ListOf(list);
    if (!l)
        return FALSE;
    // An index of -1 empties the list but keeps the handle and the cell size usable.
    if (index == -1) {
        l->images.clear();
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(l->images.size()))
        return FALSE;
    // Later images move down by one, so indexes above the removed one must be adjusted by whoever
    // holds them.
    l->images.erase(l->images.begin() + index);
    return TRUE;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    // An existing list is never replaced; DeleteImageList has to come first.
    if (m_hImageList != nullptr)
        return FALSE;
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr ? TRUE : FALSE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    HBITMAP strip = LoadBitmapResource(bitmapId);
    std::shared_ptr<BitmapObj> b = BitmapOf(strip);
    if (!b)
        return FALSE;
    // The cell height comes from the bitmap itself. ILC_MASK is needed here, since without it the
    // mask colour would be ignored.
    BOOL ok = Create(cx, b->image->height(), ILC_COLOR24 | ILC_MASK, 0, grow) &&
              ImageList_AddMasked(m_hImageList, strip, mask) >= 0;
    // The list holds its own copies of the pixels, so the loaded bitmap can go whether or not
    // adding succeeded.
    DeleteObject(strip);
    return ok;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    BOOL ok = ImageList_Destroy(m_hImageList);
    // Cleared even if destroying failed, so that Create can be called again.
    m_hImageList = nullptr;
    return ok;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    if (bitmap == nullptr)
        return -1;
    return ImageList_AddMasked(m_hImageList, *bitmap, mask);
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style)
{
    if (dc == nullptr)
        return FALSE;
    return ImageList_Draw(m_hImageList, index, dc->GetSafeHdc(), point.x, point.y, style);
}
