/*
 * Keeps image lists as registered objects holding QImages, and runs the one drag image. The
 * ImageList functions look their handle up on every call and report failure, or a count of 0, when
 * it is not a live image list; CImageList owns one handle and forwards to them. A drag starts with
 * BeginDrag, which stores a picture, and DragEnter, which puts it in a label on a window. DragMove
 * and DragShowNolock need that label. DragLeave removes only the label, EndDrag the picture too.
 */
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include "platform/gdi/GdiImageList.h"
#include "platform/gdi/GdiImageListCopy.h"

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

#include <vector>

using namespace platform::gdi;

namespace platform::gdi
{

// ImageList_Create admits only positive cx and cy, and the code that cuts strips depends on that.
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

std::shared_ptr<ImageListObj> ListOf(HIMAGELIST list)
{
    // A handle of another kind gives null. The returned pointer keeps the list alive for the rest
    // of the call, even if its handle is removed meanwhile.
    return Get<ImageListObj>(list, Kind::ImageList);
}

// The one drag image: its picture and hot spot, and the label that shows it over a window.
// The label is a child of the window's widget, so it goes with the window and shows in grabs.
struct DragImage {
    QImage picture;
    POINT hotSpot{};
    HWND lock = nullptr;
    // Qt deletes the label together with the window's widget, and QPointer then turns null, so
    // testing label is enough to avoid a dangling pointer.
    QPointer<QLabel> label;
};

DragImage& TheDragImage()
{
    static DragImage drag;
    return drag;
}

void PlaceDragLabel(POINT point)
{
    DragImage& drag = TheDragImage();
    // The hot spot is an offset inside the picture: point (50, 40) with hot spot (5, 8) puts the
    // label's corner at (45, 32).
    if (drag.label)
        drag.label->move(point.x - drag.hotSpot.x, point.y - drag.hotSpot.y);
}

void DropDragLabel()
{
    DragImage& drag = TheDragImage();
    // Deleting a null pointer does nothing, so this may be called with no label up.
    delete drag.label.data();
    drag.label = nullptr;
    drag.lock = nullptr;
}

} // namespace

HIMAGELIST platform::gdi::ImageListOfPicture(const QImage& picture)
{
    if (picture.isNull())
        return nullptr;
    HIMAGELIST list = ImageList_Create(picture.width(), picture.height(), ILC_COLOR32, 1, 0);
    if (std::shared_ptr<ImageListObj> l = ListOf(list))
        l->images.push_back(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return list;
}

BOOL CImageList::BeginDrag(int index, POINT hotSpot)
{
    std::shared_ptr<ImageListObj> l = ListOf(m_hImageList);
    // Checked before EndDrag, so a call with a bad index leaves a running drag as it was.
    if (!l || index < 0 || index >= static_cast<int>(l->images.size()))
        return FALSE;
    EndDrag();
    DragImage& drag = TheDragImage();
    // QImage shares its pixels by reference count, so the picture outlives the removal of the
    // image or the whole list.
    drag.picture = l->images[static_cast<size_t>(index)];
    drag.hotSpot = hotSpot;
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* lock, POINT point)
{
    DragImage& drag = TheDragImage();
    platform::detail::WindowRecord* rec =
        lock != nullptr ? platform::detail::Find(lock->GetSafeHwnd()) : nullptr;
    if (drag.picture.isNull() || rec == nullptr || rec->widget == nullptr)
        return FALSE;
    // Entering a second window first takes the label off the previous one, so there is never more
    // than one.
    DropDragLabel();
    auto* label = new QLabel(rec->widget);
    // Mouse events pass through to the window below; otherwise the label under the pointer would
    // catch them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setPixmap(QPixmap::fromImage(drag.picture));
    label->resize(drag.picture.size());
    drag.label = label;
    drag.lock = rec->hwnd;
    PlaceDragLabel(point);
    label->raise();
    // A child widget added to a window already on screen stays hidden until it is shown
    // explicitly.
    label->show();
    return TRUE;
}

BOOL CImageList::DragMove(POINT point)
{
    if (!TheDragImage().label)
        return FALSE;
    PlaceDragLabel(point);
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show)
{
    DragImage& drag = TheDragImage();
    if (!drag.label)
        return FALSE;
    drag.label->setVisible(show != FALSE);
    if (show != FALSE)
        drag.label->raise();
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd* /*lock*/)
{
    // The picture stays, so DragEnter can show it over another window without a new BeginDrag.
    DropDragLabel();
    return TRUE;
}

void CImageList::EndDrag()
{
    DropDragLabel();
    TheDragImage().picture = QImage();
}

bool platform::test::DragImageShown(HWND& lock, RECT& rect)
{
    DragImage& drag = TheDragImage();
    // isHidden reports an explicit hide, as by DragShowNolock(FALSE); a label whose window is
    // itself hidden still counts as shown.
    if (!drag.label || drag.label->isHidden() || !platform::detail::IsLive(drag.lock))
        return false;
    lock = drag.lock;
    const QRect at = drag.label->geometry();
    // Width and height are added because QRect's right() and bottom() lie one pixel inside the
    // exclusive edges a RECT uses.
    rect = RECT{at.left(), at.top(), at.left() + at.width(), at.top() + at.height()};
    return true;
}

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int)
{
    // With a width of 0 the cutting loop in ImageList_AddMasked would never advance.
    if (cx <= 0 || cy <= 0)
        return nullptr;
    auto list = std::make_shared<ImageListObj>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    return static_cast<HIMAGELIST>(Register(std::move(list)));
}

HIMAGELIST ImageList_Duplicate(HIMAGELIST list)
{
    std::shared_ptr<ImageListObj> l = ListOf(list);
    if (!l)
        return nullptr;
    auto copy = std::make_shared<ImageListObj>();
    copy->cx = l->cx;
    copy->cy = l->cy;
    copy->flags = l->flags;
    copy->images = l->images;
    return static_cast<HIMAGELIST>(Register(std::move(copy)));
}

BOOL ImageList_Destroy(HIMAGELIST list)
{
    // The kind is tested first, so the handle of a pen or bitmap is not unregistered by mistake.
    return ListOf(list) && Unregister(list) ? TRUE : FALSE;
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask)
{
    std::shared_ptr<ImageListObj> l = ListOf(list);
    std::shared_ptr<BitmapObj> b = BitmapOf(bitmap);
    if (!l || !b || b->image->width() < l->cx)
        return -1;
    // The mask is compared with plain colours, so the strip is taken out of premultiplied form.
    // The conversion also gives a separate image, which leaves the caller's bitmap unchanged.
    QImage strip = b->image->convertToFormat(QImage::Format_ARGB32);
    if (l->flags & ILC_MASK) {
        // COLORREF and QRgb order red and blue differently, so the key is rebuilt channel by
        // channel. qRgb sets full alpha, which is why each pixel's alpha is filled in before
        // comparing; a match becomes 0, fully transparent.
        QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
        for (int y = 0; y < strip.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < strip.width(); ++x)
                if ((row[x] | 0xFF000000u) == key)
                    row[x] = 0;
        }
    }
    int first = static_cast<int>(l->images.size());
    // Only whole images are cut: a strip 50 wide with cx 16 gives three, at 0, 16 and 32, and the
    // last 2 columns are dropped.
    for (int x = 0; x + l->cx <= strip.width(); x += l->cx) {
        QImage image(l->cx, l->cy, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Clearing it leaves the lower rows transparent when
        // the strip is shorter than cy; a taller strip is cut off at cy.
        image.fill(0);
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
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
    // Images are stored separately, so the place is computed as if they lay side by side: index 2
    // with cx 16 spans 32 to 48.
    info->rcImage = RECT{index * l->cx, 0, (index + 1) * l->cx, l->cy};
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC hdc, int x, int y, UINT)
{
    std::shared_ptr<ImageListObj> l = ListOf(list);
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!l || !dc || index < 0 || index >= static_cast<int>(l->images.size()))
        return FALSE;
    // A null painter means there is nothing to draw on, for example when everything is clipped
    // away; the call still returns TRUE.
    if (QPainter* p = BeginPaint(*dc)) {
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->drawImage(x, y, l->images[static_cast<size_t>(index)]);
        // The composition mode was set behind the DC's back, so its record of the painter's state
        // no longer holds.
        ForgetPainterState(*dc);
    }
    return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST list, int index)
{
    std::shared_ptr<ImageListObj> l = ListOf(list);
    if (!l)
        return FALSE;
    // Index -1 stands for all images and succeeds on an empty list too.
    if (index == -1) {
        l->images.clear();
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(l->images.size()))
        return FALSE;
    // Later images move down by one, so indexes a caller kept beyond this one now name a different
    // image.
    l->images.erase(l->images.begin() + index);
    return TRUE;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    // Refusing a second Create keeps the handle already held from being overwritten and lost.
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
    // The images take the strip's full height, and nothing is added when creating the list fails.
    BOOL ok = Create(cx, b->image->height(), ILC_COLOR24 | ILC_MASK, 0, grow) &&
              ImageList_AddMasked(m_hImageList, strip, mask) >= 0;
    // ImageList_AddMasked has copied the pixels, so the list does not need the strip any more.
    DeleteObject(strip);
    return ok;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    BOOL ok = ImageList_Destroy(m_hImageList);
    // Cleared whatever the result, so the destructor does not destroy the handle again and Create
    // can be used anew.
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
