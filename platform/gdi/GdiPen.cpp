/*
 * Creates pen objects, registers them for a handle, and lets CPen attach the result.
 */
#include "platform/gdi/GdiPen.h"

#include "platform/gdi/GdiInternal.h"

using namespace platform::gdi;

HPEN CreatePen(int style, int width, COLORREF color)
{
    // Only the line style bits are kept; values above PS_INSIDEFRAME give null, which Attach then
    // turns into FALSE.
    int kind = style & PS_STYLE_MASK;
    if (kind > PS_INSIDEFRAME)
        return nullptr;
    auto pen = std::make_shared<PenObj>();
    pen->style = kind;
    pen->width = width < 1 ? 1 : width; // width 0 is the one-pixel pen
    // Drops the high byte, so 0x02FF0000 is stored as 0xFF0000.
    pen->color = color & 0xFFFFFF;
    return static_cast<HPEN>(Register(std::move(pen)));
}

HPEN CreatePenIndirect(const LOGPEN* logPen)
{
    if (logPen == nullptr)
        return nullptr;
    return CreatePen(static_cast<int>(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    return Attach(ToGdiObj(::CreatePen(style, width, color)));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen)
{
    return Attach(ToGdiObj(::CreatePenIndirect(logPen)));
}
