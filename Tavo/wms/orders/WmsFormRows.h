#pragma once
// The rows of the warehouse order forms: one field of a row (its control, marks and span) as
// data, and the helpers that place a row of fields from the order UI table, a title bar and
// the settlement choices of the fee panels.

#include "platform/base/WinTypes.h"

#include <span>
#include <string>
#include "Tavo/schema/registry/ItemFlags.h"

class CControlItem;
class CMyDialog;
class CRect;
class CString;
class UITableDef;

inline constexpr UINT kCodeValue = 0x2;
inline constexpr UINT kEmptyFirst = 0x8;
inline constexpr COLORREF kNoColour = 0xFFFFFFFF;

// One field of the form: its name and control, its marks, and the columns it spans.
struct InField {
    const char* name;
    const char* kind;
    UINT fmt = 0;
    int length = 0;
    COLORREF caption = kNoColour;
    bool lockedWhenVerified = false;
    int span = 1;
    bool noColon = false;
    int captionWidth = 80; // 0 keeps the value area only
    int valueWidth = -1;   // -1: the column's width less the caption
};

// The fields of one row from x, each a column (or more) wide, defined by the UI table's columns;
// the x after them. Items locked when verified are disabled when verified is set.
int PlaceFormRow(CMyDialog& dialog, CControlItem& form, const UITableDef* uiTable, std::span<const InField> fields,
                 int x, int y, int h, int columnWidth, bool verified);
// The container of an order form under the dialog's table name: a WMS_ORDER record in the
// order forms' fonts, centred, over area. The caller adds its hidden fields and adds it to the
// dialog, which owns it from then on.
[[nodiscard]] CControlItem* NewOrderForm(const CString& tableName, const CRect& area);
// The order's title above the form, shown and never saved: made once beside the form with its
// caption, placed each time.
CControlItem* PlaceOrderTitle(CMyDialog& dialog, const char* name, const CString& caption, const CRect& place);
// A grey title bar of the form, made once and placed.
CControlItem* AddFormTitleBar(CControlItem& form, const char* name, const char* caption, const CRect& area);
// The form's styling turns every caption to the right; a bar's caption goes back to the left,
// where the fields laid on the bar leave it room.
void KeepTitleBarCaptionsLeft(CControlItem& form);
// The three settlement choices the panels offer in place of the column's lookup.
inline constexpr int kSettlementEntries = 3;
void AddSettlementOptions(CControlItem& combo);
// Whether a field name the service sent may name a field of the form: lower-case letters,
// digits and "_" only, and never a key ("id", "*_id", "is_*") or the order's state.
[[nodiscard]] bool IsServiceFieldName(const std::string& name);
