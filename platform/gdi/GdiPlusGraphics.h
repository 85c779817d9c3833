/*
 * Declares a drawing surface bound to either a DC or an Image for its whole life. A bad target
 * does not stop construction: it is kept as a status, and the drawing methods then return it. The
 * mode setters hold state that later draws read, so they have to be called before the shapes they
 * are meant to affect. Drawing results are returned by each call.
 */
#pragma once
// Gdiplus::Graphics: anti-aliased shapes, paths and pictures drawn on a DC or into a picture.

#include "platform/gdi/GdiPlusImage.h"
#include "platform/gdi/GdiPlusPath.h"

#include <memory>

namespace Gdiplus
{

struct GraphicsTarget;

class Graphics
{
  public:
    explicit Graphics(HDC hdc);
    explicit Graphics(Image* image);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Both factories allocate with new and the caller deletes the result. The pointer is not null
    // even for a bad target, so check GetLastStatus.
    static Graphics* FromHDC(HDC hdc) { return new Graphics(hdc); }
    static Graphics* FromImage(Image* image) { return new Graphics(image); }

    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const { return m_smoothing; }
    Status SetInterpolationMode(InterpolationMode mode);
    InterpolationMode GetInterpolationMode() const { return m_interpolation; }
    Status SetPixelOffsetMode(PixelOffsetMode mode);
    PixelOffsetMode GetPixelOffsetMode() const { return m_pixelOffset; }
    // Only pixels are supported, the unit every caller uses.
    Status SetPageUnit(Unit unit);

    Status Clear(const Color& color);
    Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
    Status DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
    Status DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height);
    Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
    Status FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height);
    Status FillRectangle(const Brush* brush, const Rect& rect);
    Status DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
    Status DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height);
    Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
    Status FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height);
    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status FillPath(const Brush* brush, const GraphicsPath* path);
    Status DrawImage(Image* image, INT x, INT y);
    Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
    Status DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height);
    Status DrawImage(Image* image, const Rect& dest, INT srcX, INT srcY, INT srcWidth, INT srcHeight,
                     Unit srcUnit, const ImageAttributes* attributes = nullptr);
    // The most general form; srcUnit has to be UnitPixel, and a source size that differs from dest
    // scales the picture.
    Status DrawImage(Image* image, const RectF& dest, REAL srcX, REAL srcY, REAL srcWidth, REAL srcHeight,
                     Unit srcUnit, const ImageAttributes* attributes = nullptr);
    // Reports the outcome of construction. Drawing calls return their own status and leave this
    // one unchanged.
    Status GetLastStatus() const { return m_status; }

  private:
    // shift: geometry, which GDI+ centres on whole coordinates (see SetPixelOffsetMode).
    template <class Draw> Status Run(bool shift, Draw draw);

    std::unique_ptr<GraphicsTarget> m_target;
    // With the default modes, shapes are drawn without anti-aliasing, pictures are scaled
    // smoothly, and geometry gets the half-pixel shift.
    SmoothingMode m_smoothing = SmoothingModeDefault;
    InterpolationMode m_interpolation = InterpolationModeDefault;
    PixelOffsetMode m_pixelOffset = PixelOffsetModeDefault;
    Status m_status = Ok;
};

struct GdiplusStartupInput {
    UINT GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output);
void GdiplusShutdown(ULONG_PTR token);

} // namespace Gdiplus
