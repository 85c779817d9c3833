/*
 * Makes brushes as registered BrushObj records: the free functions check the request and end in
 * MakeBrush, which hands out the handle, and the CBrush methods attach that handle to the wrapper.
 */
#include "platform/gdi/GdiBrush.h"

#include "platform/gdi/GdiInternal.h"

using namespace platform::gdi;

namespace
{

HBRUSH MakeBrush(UINT style, COLORREF color)
{
    auto brush = std::make_shared<BrushObj>();
    brush->style = style;
    // Keeps the three colour bytes and drops the top one: 0x02FF8040 is stored as 0xFF8040.
    brush->color = color & 0xFFFFFF;
    return static_cast<HBRUSH>(Register(std::move(brush)));
}

} // namespace

HBRUSH CreateSolidBrush(COLORREF color)
{
    return MakeBrush(BS_SOLID, color);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    if (logBrush == nullptr)
        return nullptr;
    switch (logBrush->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(logBrush->lbColor);
    case BS_NULL:
        return MakeBrush(BS_NULL, 0);
    default:
        return nullptr;
    }
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    return Attach(ToGdiObj(::CreateSolidBrush(color)));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    return Attach(ToGdiObj(::CreateBrushIndirect(logBrush)));
}
