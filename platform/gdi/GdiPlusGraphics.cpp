/*
 * Draws GDI+ style shapes, paths and pictures with QPainter. The drawing calls hand a small lambda
 * to Run, which picks the painter, applies the smoothing, interpolation and offset modes, and runs
 * the lambda. A Graphics on a DC borrows the DC's shared painter, so its changes are saved and
 * restored around the lambda; a Graphics on an Image opens a painter of its own for the one call.
 * The mode setters only store a value, which takes effect at the next draw. Integer overloads
 * convert and forward to the floating-point ones.
 */
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include "platform/gdi/GdiPlusGraphics.h"

#include "platform/gdi/GdiInternal.h"
#include "platform/gdi/GdiPlusInternal.h"
#include "platform/gdi/SurfaceDC.h"

namespace Gdiplus
{

// Where a Graphics draws: a DC (through the DC's shared painter) or a picture of its own.
struct GraphicsTarget {
    HDC hdc = nullptr;
    // Not owned: the Image has to outlive the Graphics that draws into it.
    Image* image = nullptr;
};

namespace
{

QColor ToQColor(const Color& c)
{
    return QColor(c.GetR(), c.GetG(), c.GetB(), c.GetA());
}

QPen ToQPen(const Pen& pen)
{
    Color c;
    pen.GetColor(&c);
    QPen q(ToQColor(c));
    q.setWidthF(pen.GetWidth());
    // Qt's own defaults are bevel joins and square caps. With flat caps a 4-wide line from x 0 to
    // 10 ends at 10 instead of 12.
    q.setJoinStyle(Qt::MiterJoin);
    q.setCapStyle(Qt::FlatCap);
    return q;
}

} // namespace

Graphics::Graphics(HDC hdc) : m_target(std::make_unique<GraphicsTarget>())
{
    m_target->hdc = hdc;
    // A bad target is remembered in m_status, and Run then refuses each drawing call with it.
    if (!platform::gdi::DCOf(hdc))
        m_status = InvalidParameter;
}

Graphics::Graphics(Image* image) : m_target(std::make_unique<GraphicsTarget>())
{
    m_target->image = image;
    if (image == nullptr || ImageOf(*image).isNull())
        m_status = InvalidParameter;
}

// Defined here because the unique_ptr needs the complete GraphicsTarget to delete it.
Graphics::~Graphics() = default;

Status Graphics::SetSmoothingMode(SmoothingMode mode)
{
    m_smoothing = mode;
    return Ok;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode)
{
    m_interpolation = mode;
    return Ok;
}

Status Graphics::SetPixelOffsetMode(PixelOffsetMode mode)
{
    m_pixelOffset = mode;
    return Ok;
}

Status Graphics::SetPageUnit(Unit unit)
{
    return unit == UnitPixel || unit == UnitDisplay ? Ok : NotImplemented;
}

// Runs one drawing call with this object's modes on the target's painter.
template <class Draw> Status Graphics::Run(bool shift, Draw draw)
{
    if (m_status != Ok && m_status != NotImplemented)
        return m_status;
    QPainter own;
    QPainter* p = nullptr;
    std::shared_ptr<platform::gdi::DCObj> dc;
    if (m_target->hdc != nullptr) {
        // Looked up on each call, so a DC deleted since construction gives InvalidParameter, and
        // the shared_ptr keeps the DC object alive while drawing.
        dc = platform::gdi::DCOf(m_target->hdc);
        if (!dc)
            return InvalidParameter;
        p = platform::gdi::BeginPaint(*dc);
        if (p == nullptr)
            return Ok; // nothing to draw on, or everything clipped away
        p->save();
    } else {
        if (!own.begin(&ImageOf(*m_target->image)))
            return GenericError;
        p = &own;
    }
    bool smooth = m_smoothing == SmoothingModeAntiAlias || m_smoothing == SmoothingModeHighQuality ||
                  m_smoothing == SmoothingModeAntiAlias8x8;
    // The modes are set on every call, since a shared painter may arrive with the settings of
    // other drawing.
    p->setRenderHint(QPainter::Antialiasing, smooth);
    p->setRenderHint(QPainter::SmoothPixmapTransform, m_interpolation != InterpolationModeNearestNeighbor);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // GDI+ puts pixel centres on whole coordinates unless asked for the half-pixel offset.
    if (shift && m_pixelOffset != PixelOffsetModeHalf && m_pixelOffset != PixelOffsetModeHighQuality)
        p->translate(0.5, 0.5);
    draw(*p);
    if (dc) {
        // Undoes the hints, the shift and whatever pen, brush or mode the lambda set, so later GDI
        // drawing on this DC does not inherit them.
        p->restore();
        platform::gdi::ForgetPainterState(*dc);
    }
    return Ok;
}

Status Graphics::Clear(const Color& color)
{
    return Run(false, [&](QPainter& p) {
        // Source mode overwrites the pixels, so a transparent colour erases instead of blending to
        // no effect.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // The window is mapped back through the inverse transform so that the fill covers it once
        // the painter's transform is applied. With a shift of 10 to the right, a 100-wide window
        // becomes -10 to 90, which lands on 0 to 100.
        p.fillRect(p.transform().inverted().mapRect(QRectF(p.window())), ToQColor(color));
    });
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    if (pen == nullptr)
        return InvalidParameter;
    // Shifted: a line along y 2 is drawn at 2.5, the middle of pixel row 2 in Qt's coordinates,
    // unless a half-pixel offset mode is set.
    return Run(true, [&](QPainter& p) {
        p.setPen(ToQPen(*pen));
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    });
}

Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2)
{
    return DrawLine(pen, REAL(x1), REAL(y1), REAL(x2), REAL(y2));
}

Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height)
{
    if (pen == nullptr)
        return InvalidParameter;
    return Run(true, [&](QPainter& p) {
        p.setPen(ToQPen(*pen));
        // A shared painter may still carry a brush, which would fill the shape.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x, y, width, height));
    });
}

Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height)
{
    return DrawRectangle(pen, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height)
{
    if (brush == nullptr)
        return InvalidParameter;
    return Run(true,
               [&](QPainter& p) { p.fillRect(QRectF(x, y, width, height), ToQColor(brush->PaintColor())); });
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height)
{
    return FillRectangle(brush, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect)
{
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height)
{
    if (pen == nullptr)
        return InvalidParameter;
    return Run(true, [&](QPainter& p) {
        p.setPen(ToQPen(*pen));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(x, y, width, height));
    });
}

Status Graphics::DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height)
{
    return DrawEllipse(pen, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height)
{
    if (brush == nullptr)
        return InvalidParameter;
    return Run(true, [&](QPainter& p) {
        // Without this the painter's current pen would outline the ellipse and enlarge it.
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(brush->PaintColor()));
        p.drawEllipse(QRectF(x, y, width, height));
    });
}

Status Graphics::FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height)
{
    return FillEllipse(brush, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path)
{
    if (pen == nullptr || path == nullptr)
        return InvalidParameter;
    return Run(true, [&](QPainter& p) {
        p.setPen(ToQPen(*pen));
        p.setBrush(Qt::NoBrush);
        p.drawPath(PathOf(*path));
    });
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path)
{
    if (brush == nullptr || path == nullptr)
        return InvalidParameter;
    return Run(true, [&](QPainter& p) { p.fillPath(PathOf(*path), ToQColor(brush->PaintColor())); });
}

Status Graphics::DrawImage(Image* image, INT x, INT y)
{
    if (image == nullptr)
        return InvalidParameter;
    return DrawImage(image, x, y, static_cast<INT>(image->GetWidth()), static_cast<INT>(image->GetHeight()));
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height)
{
    return DrawImage(image, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height)
{
    if (image == nullptr)
        return InvalidParameter;
    return DrawImage(image, RectF(x, y, width, height), 0, 0, REAL(image->GetWidth()),
                     REAL(image->GetHeight()), UnitPixel);
}

Status Graphics::DrawImage(Image* image, const Rect& dest, INT srcX, INT srcY, INT srcWidth, INT srcHeight,
                           Unit srcUnit, const ImageAttributes* attributes)
{
    return DrawImage(image, RectF(REAL(dest.X), REAL(dest.Y), REAL(dest.Width), REAL(dest.Height)),
                     REAL(srcX), REAL(srcY), REAL(srcWidth), REAL(srcHeight), srcUnit, attributes);
}

// The overload that the other DrawImage calls end in. It maps the source rectangle onto dest,
// scaling when the sizes differ; an empty picture or a source unit other than pixels gives
// InvalidParameter.
Status Graphics::DrawImage(Image* image, const RectF& dest, REAL srcX, REAL srcY, REAL srcWidth,
                           REAL srcHeight, Unit srcUnit, const ImageAttributes*)
{
    if (image == nullptr || srcUnit != UnitPixel)
        return InvalidParameter;
    const QImage& picture = ImageOf(*image);
    if (picture.isNull())
        return InvalidParameter;
    // Pictures cover whole pixels from their corner whatever the offset mode.
    return Run(false, [&](QPainter& p) {
        p.drawImage(QRectF(dest.X, dest.Y, dest.Width, dest.Height), picture,
                    QRectF(srcX, srcY, srcWidth, srcHeight));
    });
}

// Calls EnsureApplication before reporting success and hands out a constant token, since no
// per-start state is kept; shutdown therefore has nothing to release.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput*, void*)
{
    platform::EnsureApplication();
    if (token != nullptr)
        *token = 1;
    return Ok;
}

void GdiplusShutdown(ULONG_PTR)
{
}

} // namespace Gdiplus
