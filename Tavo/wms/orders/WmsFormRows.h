#pragma once
// The rows of the warehouse order forms: the helpers that place a row of form fields from the
// order UI table, a title bar and the settlement choices of the fee panels.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <span>
#include <string>

class CControlItem;
class CMyDialog;
class CRect;
class CString;
class UITableDef;

// The fields of one row from x, each a column (or more) wide with a caption captionWidth wide,
// defined by the UI table's columns and coloured by their roles; the x after them. A panel's row
// ends at its first unnamed field. Fields locked when verified are disabled when verified is set.
int PlaceFormRow(CMyDialog& dialog, CControlItem& form, const UITableDef* uiTable,
                 std::span<const FormField> fields, int x, int y, int h, int columnWidth, bool verified,
                 int captionWidth = 80);
// The container of an order form under the dialog's table name: a WMS_ORDER record in the
// order forms' fonts, centred, over area. The caller adds its hidden fields and adds it to the
// dialog, which owns it from then on.
[[nodiscard]] CControlItem* NewOrderForm(const CString& tableName, const CRect& area);
// The order's title above the form, shown and never saved: made once beside the form with its
// caption, placed each time.
CControlItem* PlaceOrderTitle(CMyDialog& dialog, const char* name, const CString& caption,
                              const CRect& place);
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
