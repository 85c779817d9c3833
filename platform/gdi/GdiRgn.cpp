/*
 * Implements GDI regions on top of QRegion. The creating functions build a QRegion and register it
 * behind a new HRGN; the others look the object up with RegionOf, report failure when there is
 * none, and change or query its region in place, so a handle stays valid while its shape changes.
 * Rectangles follow the GDI rule that the right and bottom edges lie outside, which needs care
 * because QRect's own right() and bottom() are the last pixels inside. The CRgn methods forward to
 * the global functions.
 */
#include <QtGui/QPainterPath>
#include <QtGui/QPolygon>
#include <QtGui/QRegion>

#include "platform/gdi/GdiRgn.h"

#include "platform/gdi/GdiInternal.h"

namespace platform::gdi
{

RegionObj::RegionObj() : Object(Kind::Region)
{
}
RegionObj::~RegionObj() = default;

} // namespace platform::gdi

using namespace platform::gdi;

namespace
{

// Turns GDI edges into a QRect: Box(2, 3, 10, 8) is 8 wide and 5 high, covering x 2 to 9 and y 3
// to 7. Reversed or equal edges give an empty box, so callers that accept corners in any order
// sort them first.
QRect Box(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return QRect();
    return QRect(left, top, right - left, bottom - top);
}

HRGN Wrap(QRegion region)
{
    auto obj = std::make_shared<RegionObj>();
    obj->region = std::make_unique<QRegion>(std::move(region));
    return static_cast<HRGN>(Register(std::move(obj)));
}

// Classifies a region the way GDI return values do; one rectangle is simple, more are complex.
int TypeOf(const QRegion& r)
{
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Curved regions are filled from their outline, with the right and bottom edges left out.
QRegion FromPath(const QPainterPath& path)
{
    // Curves are flattened to a polygon and its points rounded to whole pixels before the region
    // is made.
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}

} // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    // Sorts the corners, then takes 1 off the far one because this QRect constructor includes it:
    // edges 10, 0, 2, 5 become (2,0) to (9,4), 8 by 5 pixels. Equal edges come out empty.
    QRect r = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                    QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
    return Wrap(r.isEmpty() ? QRegion() : QRegion(r));
}

HRGN CreateRectRgnIndirect(LPCRECT rect)
{
    if (rect == nullptr)
        return nullptr;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    QRect box = Box(left, top, right, bottom);
    // An empty shape still gets a real handle to an empty region, so a null result is not how
    // callers learn of it.
    if (box.isEmpty())
        return Wrap(QRegion());
    QPainterPath path;
    // GDI passes the full width and height of the corner ellipse while Qt wants radii: 15 becomes
    // 7.5.
    path.addRoundedRect(QRectF(box), ellipseWidth / 2.0, ellipseHeight / 2.0);
    return Wrap(FromPath(path));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    QRect box = Box(left, top, right, bottom);
    if (box.isEmpty())
        return Wrap(QRegion());
    QPainterPath path;
    path.addEllipse(QRectF(box));
    return Wrap(FromPath(path));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    // Fewer than three points enclose nothing; here the result is a null handle rather than an
    // empty region.
    if (points == nullptr || count < 3)
        return nullptr;
    QPolygon poly(count);
    for (int i = 0; i < count; ++i)
        poly.setPoint(i, points[i].x, points[i].y);
    return Wrap(QRegion(poly, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode)
{
    // dest must already be a region, as it is overwritten and not created. The shared pointers
    // keep all operands alive for the length of the call.
    std::shared_ptr<RegionObj> d = RegionOf(dest);
    std::shared_ptr<RegionObj> ra = RegionOf(a);
    // A copy never looks at b, so b may be null in that mode.
    std::shared_ptr<RegionObj> rb = mode == RGN_COPY ? nullptr : RegionOf(b);
    if (!d || !ra || (mode != RGN_COPY && !rb))
        return ERROR;
    // Worked out apart from dest, so dest may be the same region as a or b, and an unknown mode
    // leaves it untouched.
    QRegion result;
    switch (mode) {
    case RGN_AND:
        result = *ra->region & *rb->region;
        break;
    case RGN_OR:
        result = *ra->region | *rb->region;
        break;
    case RGN_XOR:
        result = *ra->region ^ *rb->region;
        break;
    case RGN_DIFF:
        result = *ra->region - *rb->region;
        break;
    case RGN_COPY:
        result = *ra->region;
        break;
    default:
        return ERROR;
    }
    *d->region = result;
    return TypeOf(result);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom)
{
    std::shared_ptr<RegionObj> r = RegionOf(region);
    if (!r)
        return FALSE;
    // The corners are sorted so that Box does not take reversed ones for an empty rectangle.
    QRect box =
        Box(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
    *r->region = box.isEmpty() ? QRegion() : QRegion(box);
    return TRUE;
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    std::shared_ptr<RegionObj> r = RegionOf(region);
    if (!r)
        return ERROR;
    r->region->translate(dx, dy);
    return TypeOf(*r->region);
}

int GetRgnBox(HRGN region, LPRECT rect)
{
    std::shared_ptr<RegionObj> r = RegionOf(region);
    if (!r || rect == nullptr)
        return ERROR;
    // right() and bottom() name the last pixel inside, so 1 is added to get back GDI's outer
    // edges: x 2 to 9 returns as 2 and 10.
    QRect box = r->region->boundingRect();
    *rect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return TypeOf(*r->region);
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    std::shared_ptr<RegionObj> r = RegionOf(region);
    return r && r->region->contains(QPoint(x, y)) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, LPCRECT rect)
{
    std::shared_ptr<RegionObj> r = RegionOf(region);
    if (!r || rect == nullptr)
        return FALSE;
    QRect box = Box(rect->left, rect->top, rect->right, rect->bottom);
    // Sharing an edge does not count: a rectangle starting at x 10 misses a region that ends at
    // 10.
    return !box.isEmpty() && r->region->intersects(box) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b)
{
    std::shared_ptr<RegionObj> ra = RegionOf(a);
    std::shared_ptr<RegionObj> rb = RegionOf(b);
    // Compares the area covered, so two different handles can be equal, as can two empty regions.
    return ra && rb && *ra->region == *rb->region ? TRUE : FALSE;
}

bool platform::GetRegionRects(HRGN region, std::vector<RECT>& rects)
{
    std::shared_ptr<RegionObj> r = RegionOf(region);
    if (!r)
        return false;
    // Cleared after the lookup: a bad handle leaves rects as it was, while an empty region returns
    // true with no entries.
    rects.clear();
    for (const QRect& q : *r->region)
        rects.push_back(RECT{q.left(), q.top(), q.right() + 1, q.bottom() + 1});
    return true;
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    // The leading :: is needed, since inside the class the plain name would find this method
    // again.
    return Attach(ToGdiObj(::CreateRectRgn(left, top, right, bottom)));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return Attach(ToGdiObj(::CreateRectRgnIndirect(rect)));
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    return Attach(ToGdiObj(::CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight)));
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Attach(ToGdiObj(::CreateEllipticRgn(left, top, right, bottom)));
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    return Attach(ToGdiObj(::CreatePolygonRgn(points, count, fillMode)));
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    // A null pointer is passed on as a null handle, which works for b with RGN_COPY and otherwise
    // ends in ERROR.
    return ::CombineRgn(*this, a != nullptr ? static_cast<HRGN>(*a) : nullptr,
                        b != nullptr ? static_cast<HRGN>(*b) : nullptr, mode);
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    ::SetRectRgn(*this, left, top, right, bottom);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    return ::OffsetRgn(*this, dx, dy);
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    return ::GetRgnBox(*this, rect);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return ::PtInRegion(*this, x, y);
}

BOOL CRgn::RectInRegion(LPCRECT rect) const
{
    return ::RectInRegion(*this, rect);
}

BOOL CRgn::EqualRgn(const CRgn* other) const
{
    // The null test comes first because *other is converted to a handle right after it.
    return other != nullptr && ::EqualRgn(*this, *other);
}
