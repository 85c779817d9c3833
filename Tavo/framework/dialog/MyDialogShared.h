#pragma once
// Names and small helpers that several of CMyDialog's source files share.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

class CControlItem;
class CDialogEnvironment;
class CMyListCtrl;
class CRZTableContainer;

// The timers of the typed-value lookup, and of the busy notice and the wait for a reply.
inline constexpr UINT_PTR kLookupTimer = 10;
inline constexpr UINT_PTR kLookupTimer2 = 101;
inline constexpr UINT_PTR kBusyTimer = 100;
inline constexpr int kSecondsPerDay = 86400;
inline constexpr const char* kWaybillTable = "RZ_SHIPPING_ORDER";
// What a computation says instead of a number past 64 bits.
inline constexpr const char* kAmountOverflowMessage = "金额或数量过大，无法计算！";

// True when two boxes stand on one line: their heights overlap.
inline bool OnOneLevel(const CRect& a, const CRect& b)
{
    return a.top < b.bottom && b.top < a.bottom;
}

// True when the text is one of the words.
inline bool IsOneOf(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (text == word)
            return true;
    }
    return false;
}

inline bool IsOneOf(const CString& text, std::initializer_list<std::string_view> words)
{
    for (std::string_view word : words) {
        if (text.str() == word)
            return true;
    }
    return false;
}

// The grid of a list item whose window exists; null for any other item.
[[nodiscard]] CMyListCtrl* ListGridOf(const CControlItem* item);
// A text of the session; empty without one.
[[nodiscard]] CString SessionValue(CString (CDialogEnvironment::*read)() const);
// Takes the row out of the grid and frees its record: through the container that holds it, or
// directly when no container does.
void DropGridRow(CMyListCtrl& grid, int rowId, CRZTableContainer* container);
// DropGridRow for many rows at once: one pass over the grid and one over the container, so
// dropping every row of a long list costs as the list is long, not its square.
void DropGridRows(CMyListCtrl& grid, const std::vector<int>& rowIds, CRZTableContainer* container);
// The point sizes of the captions and values of a query bar and of a list's rows at the
// session's font-size setting (0, 1 or 2).
struct ListFontSizes {
    int caption;
    int value;
};
[[nodiscard]] ListFontSizes ListFontsForSetting(int fontSize);
// The ids of the session's departments joined by "|".
[[nodiscard]] std::string JoinedDepartmentIds();
// The combo of that name in the query bar, made once with the caption and flags (value kind
// "string", "name" shown, "id" kept) and placed caption then value from (x, y); null without
// a bar.
CControlItem* PlaceQueryCombo(CControlItem* bar, const char* name, const char* caption, UINT flags,
                              const CString& value, int x, int y, int captionWidth, int valueWidth,
                              int height);
// Registers the plain popup template (595 x 298, 微软雅黑 10) of a form dialog under the id,
// once.
void RegisterFormTemplate(UINT id);

// Commands of the record's cargo damages.
