/*
 * Pens and solid brushes are plain holders of a colour, with a width for the pen, that can be
 * changed after construction. Code that paints can take any Brush and ask it for its colour
 * without knowing the concrete class. GraphicsPath keeps its outline behind a pointer to a type
 * that is merely declared here, so including this header pulls in no Qt headers for it.
 */
#pragma once
// Gdiplus::GraphicsPath, Pen and SolidBrush: the outlines and paints of anti-aliased drawing.

#include "platform/gdi/GdiPlusTypes.h"

#include <memory>

// Declared for the signature of the friend PathOf; a reference needs no full definition.
class QPainterPath;

namespace Gdiplus
{

class Pen
{
  public:
    explicit Pen(const Color& color, REAL width = 1.0f) : m_color(color), m_width(width) {}
    Status SetColor(const Color& color)
    {
        m_color = color;
        return Ok;
    }
    // color must not be null, as the result is written straight through it.
    Status GetColor(Color* color) const
    {
        *color = m_color;
        return Ok;
    }
    Status SetWidth(REAL width)
    {
        m_width = width;
        return Ok;
    }
    REAL GetWidth() const { return m_width; }
    // Constant, because none of the operations above can fail.
    Status GetLastStatus() const { return Ok; }

  private:
    Color m_color;
    REAL m_width;
};

class Brush
{
  public:
    // Virtual so that a brush may be deleted through a Brush pointer.
    virtual ~Brush() = default;
    Status GetLastStatus() const { return Ok; }
    // The colour the brush paints with.
    virtual Color PaintColor() const = 0;
};

class SolidBrush : public Brush
{
  public:
    explicit SolidBrush(const Color& color) : m_color(color) {}
    Status SetColor(const Color& color)
    {
        m_color = color;
        return Ok;
    }
    Status GetColor(Color* color) const
    {
        *color = m_color;
        return Ok;
    }
    Color PaintColor() const override { return m_color; }

  private:
    Color m_color;
};

// Left incomplete here, which is why the destructor of GraphicsPath is defined in the .cpp file:
// unique_ptr needs the full type to delete it.
struct PathData;

class GraphicsPath
{
  public:
    explicit GraphicsPath(FillMode fillMode = FillModeAlternate);
    ~GraphicsPath();
    // The outline has one owner, so paths are passed by reference.
    GraphicsPath(const GraphicsPath&) = delete;
    GraphicsPath& operator=(const GraphicsPath&) = delete;

    // Angles in degrees, clockwise from the x axis, as GDI+ measures them.
    Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
    Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddArc(const Rect& rect, REAL startAngle, REAL sweepAngle);
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    Status AddLine(INT x1, INT y1, INT x2, INT y2);
    Status AddRectangle(const RectF& rect);
    Status AddRectangle(const Rect& rect);
    Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
    Status AddEllipse(INT x, INT y, INT width, INT height);
    // Lets the next arc or line begin apart from the last point, leaving the current figure
    // unclosed.
    Status StartFigure();
    Status CloseFigure();
    Status Reset();
    Status SetFillMode(FillMode fillMode);
    FillMode GetFillMode() const;
    Status GetBounds(RectF* bounds) const;
    Status GetLastStatus() const { return Ok; }

  private:
    friend const QPainterPath& PathOf(const GraphicsPath& path);
    std::unique_ptr<PathData> m_data;
};

} // namespace Gdiplus
