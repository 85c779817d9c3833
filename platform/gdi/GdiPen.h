/*
 * Declares a pen wrapper whose create methods attach a fresh handle, which its base class deletes
 * on destruction.
 */
#pragma once
// Pens: CPen and the pen functions.

#include "platform/gdi/GdiObject.h"

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* logPen);

class CPen : public CGdiObject
{
  public:
    CPen() = default;
    // The result is dropped here; a null handle afterwards means that creation failed.
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }
    BOOL CreatePen(int style, int width, COLORREF color);
    BOOL CreatePenIndirect(const LOGPEN* logPen);
    int GetLogPen(LOGPEN* logPen) const { return GetObject(sizeof(LOGPEN), logPen); }

    static CPen* FromHandle(HPEN hPen) { return FromHandleOf<CPen>(ToGdiObj(hPen)); }
};
