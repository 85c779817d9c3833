/*
 * Declares region operations as free functions on HRGN handles and as methods of CRgn, which reads
 * its handle from the inherited m_hObject. The inline overloads taking a RECT or POINT unpack it
 * and forward to the coordinate versions, so a change there reaches both forms. Inside CRgn the
 * method names hide the free functions of the same name, which need a leading :: to be called.
 */
#pragma once
// Regions: CRgn and the region functions.

#include "platform/gdi/GdiObject.h"

#include <vector>

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(LPCRECT rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
// dest = a (mode) b; RGN_COPY takes a alone. Returns the region type or ERROR.
int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, LPRECT rect);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, LPCRECT rect);
BOOL EqualRgn(HRGN a, HRGN b);

namespace platform
{

// The region as non-overlapping rectangles (for window shapes); false for an invalid handle.
[[nodiscard]] bool GetRegionRects(HRGN region, std::vector<RECT>& rects);

} // namespace platform

class CRgn : public CGdiObject
{
  public:
    // Lets a CRgn stand wherever an HRGN is expected; the object keeps its handle.
    operator HRGN() const { return reinterpret_cast<HRGN>(m_hObject); }
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    BOOL CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    // The second operand is null because RGN_COPY reads only the first. The result is a region
    // type or ERROR, not a BOOL.
    int CopyRgn(const CRgn* source) { return CombineRgn(source, nullptr, RGN_COPY); }
    void SetRectRgn(int left, int top, int right, int bottom);
    // The rectangle is dereferenced unchecked, so it must not be null.
    void SetRectRgn(LPCRECT rect) { SetRectRgn(rect->left, rect->top, rect->right, rect->bottom); }
    int OffsetRgn(int dx, int dy);
    int OffsetRgn(POINT point) { return OffsetRgn(point.x, point.y); }
    int GetRgnBox(LPRECT rect) const;
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    BOOL RectInRegion(LPCRECT rect) const;
    BOOL EqualRgn(const CRgn* other) const;

    static CRgn* FromHandle(HRGN hRgn) { return FromHandleOf<CRgn>(ToGdiObj(hRgn)); }
};
