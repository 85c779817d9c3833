/*
 * Declares brush creation twice, as free functions that return a handle and as CBrush methods that
 * attach it; the colour constructor reports no result, so a failure shows only in the handle.
 */
#pragma once
// Brushes: CBrush and the brush functions.

#include "platform/gdi/GdiObject.h"

HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush);

class CBrush : public CGdiObject
{
  public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
    int GetLogBrush(LOGBRUSH* logBrush) const { return GetObject(sizeof(LOGBRUSH), logBrush); }

    static CBrush* FromHandle(HBRUSH hBrush) { return FromHandleOf<CBrush>(ToGdiObj(hBrush)); }
};
