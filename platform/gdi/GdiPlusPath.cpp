/*
 * Builds an outline in a QPainterPath and keeps one flag beside it, figureOpen, which says whether
 * the next arc or line joins the last point or starts a figure of its own. AddArc and AddLine read
 * and set the flag; rectangles, ellipses, StartFigure, CloseFigure and Reset clear it. The integer
 * and rectangle overloads end in the REAL ones, so the geometry is handled in one place. The fill
 * mode is stored as the path's own fill rule, and PathOf lends the finished path out by reference.
 */
#include <QtGui/QPainterPath>

#include "platform/gdi/GdiPlusPath.h"

#include "platform/gdi/GdiPlusInternal.h"

namespace Gdiplus
{

struct PathData {
    QPainterPath path;
    bool figureOpen = false;
};

const QPainterPath& PathOf(const GraphicsPath& path)
{
    return path.m_data->path;
}

GraphicsPath::GraphicsPath(FillMode fillMode) : m_data(std::make_unique<PathData>())
{
    // Needs m_data, which the initialiser list has already made.
    SetFillMode(fillMode);
}

GraphicsPath::~GraphicsPath() = default;

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    if (width <= 0 || height <= 0)
        return InvalidParameter;
    QPainterPath& path = m_data->path;
    QRectF box(x, y, width, height);
    // GDI+ angles run clockwise on screen; Qt's run counter-clockwise. Figures continue from the
    // last point with a connecting line, as in GDI+.
    if (m_data->figureOpen)
        path.arcTo(box, -startAngle, -sweepAngle);
    else {
        // Moves to the arc's first point, since arcTo alone would draw a line there from wherever
        // the path last stood. With box 0, 0, 100, 100, start 0 and sweep 90, the arc runs from
        // (100, 50) to (50, 100), clockwise on screen.
        path.arcMoveTo(box, -startAngle);
        path.arcTo(box, -startAngle, -sweepAngle);
    }
    m_data->figureOpen = true;
    return Ok;
}

Status GraphicsPath::AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle)
{
    return AddArc(REAL(x), REAL(y), REAL(width), REAL(height), startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(const RectF& r, REAL startAngle, REAL sweepAngle)
{
    return AddArc(r.X, r.Y, r.Width, r.Height, startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(const Rect& r, REAL startAngle, REAL sweepAngle)
{
    return AddArc(r.X, r.Y, r.Width, r.Height, startAngle, sweepAngle);
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2)
{
    QPainterPath& path = m_data->path;
    // In an open figure the first point is reached by a line: (0,0)-(10,0) followed by
    // (10,5)-(20,5) also draws (10,0)-(10,5).
    if (m_data->figureOpen)
        path.lineTo(x1, y1);
    else
        path.moveTo(x1, y1);
    path.lineTo(x2, y2);
    m_data->figureOpen = true;
    return Ok;
}

Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2)
{
    return AddLine(REAL(x1), REAL(y1), REAL(x2), REAL(y2));
}

Status GraphicsPath::AddRectangle(const RectF& r)
{
    m_data->path.addRect(QRectF(r.X, r.Y, r.Width, r.Height));
    m_data->figureOpen = false;
    return Ok;
}

Status GraphicsPath::AddRectangle(const Rect& r)
{
    return AddRectangle(RectF(REAL(r.X), REAL(r.Y), REAL(r.Width), REAL(r.Height)));
}

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height)
{
    m_data->path.addEllipse(QRectF(x, y, width, height));
    m_data->figureOpen = false;
    return Ok;
}

Status GraphicsPath::AddEllipse(INT x, INT y, INT width, INT height)
{
    return AddEllipse(REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GraphicsPath::StartFigure()
{
    m_data->figureOpen = false;
    return Ok;
}

Status GraphicsPath::CloseFigure()
{
    // Draws the line back to the figure's start; what is added next must begin with its own move,
    // hence the cleared flag.
    m_data->path.closeSubpath();
    m_data->figureOpen = false;
    return Ok;
}

Status GraphicsPath::Reset()
{
    // A new QPainterPath starts with the odd-even rule, so a winding path would lose its mode if
    // the rule were not carried over.
    Qt::FillRule rule = m_data->path.fillRule();
    m_data->path = QPainterPath();
    m_data->path.setFillRule(rule);
    m_data->figureOpen = false;
    return Ok;
}

Status GraphicsPath::SetFillMode(FillMode fillMode)
{
    m_data->path.setFillRule(fillMode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    return Ok;
}

FillMode GraphicsPath::GetFillMode() const
{
    return m_data->path.fillRule() == Qt::WindingFill ? FillModeWinding : FillModeAlternate;
}

Status GraphicsPath::GetBounds(RectF* bounds) const
{
    if (bounds == nullptr)
        return InvalidParameter;
    // Covers the bare outline without any pen width; an empty path gives a rectangle of zeros.
    QRectF b = m_data->path.boundingRect();
    *bounds = RectF(REAL(b.x()), REAL(b.y()), REAL(b.width()), REAL(b.height()));
    return Ok;
}

} // namespace Gdiplus
