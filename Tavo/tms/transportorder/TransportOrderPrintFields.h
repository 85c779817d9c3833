#pragma once
// The parts of a transport-order page's own print layout: fields with caption and value boxes in
// tenths of a millimetre, the page's root, its title and the signatures, as the pages' print
// builders lay them.

#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

#include "Tavo/schema/registry/ItemFlags.h"
#include <memory>

class CControlItem;

namespace transport_print
{
inline constexpr UINT kRightName = 0x20000000;

// The child made and added to parent; null (nothing added) when parent refuses it.
CControlItem* AddPrintField(CControlItem* parent, const char* name, const char* type, const char* dbType,
                            const char* caption, const CRect& nameRect, const CRect& valueRect, UINT fmt,
                            UINT namealign);

// The layout's root: the table's note over a width x height page, 9-point 微软雅黑, dark on grey.
[[nodiscard]] std::unique_ptr<CControlItem> NewPrintRoot(const char* table, int width, int height);

// The heading across the top up to right: the department's title (its name when it has none),
// then what the layout lists, 18-point and bold.
void AddPrintTitle(CControlItem* root, const char* listName, int right);

// The bar's customer and handler signatures, the session's employee as lister and today's date,
// along the bottom of a width x height page; the date under dateCaption.
void AddSignatureFields(CControlItem* bar, int width, int height, const char* dateCaption);
} // namespace transport_print
