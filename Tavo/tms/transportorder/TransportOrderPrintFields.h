#pragma once
// A field of a transport-order page's own print layout: caption and value boxes in tenths of a
// millimetre, as the pages' print builders lay them.

#include "platform/Geometry.h"
#include "platform/WinTypes.h"

class CControlItem;

namespace transport_print
{
inline constexpr UINT kLeftName = 0x10000000;
inline constexpr UINT kRightName = 0x20000000;
inline constexpr UINT kCentred = 0x40000000;

// The child made and added to parent; null (nothing added) when parent refuses it.
CControlItem* AddPrintField(CControlItem* parent, const char* name, const char* type, const char* dbType,
                            const char* caption, const CRect& nameRect, const CRect& valueRect, UINT fmt,
                            UINT namealign);
} // namespace transport_print
