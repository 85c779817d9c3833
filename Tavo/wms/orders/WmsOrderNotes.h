#pragma once
// The built-in notes of warehouse orders, for a print type without a template: the stock-in (and
// receiving) note, the stock-out note and the delivery note. Each is a "note" item tree in
// tenths of a millimetre on A4 (2100 x 2970, or 2970 x 2100 landscape); the caller owns it.

#include "platform/base/CString.h"

class CControlItem;

// What a note takes from the editor and the session.
struct WmsNoteContext {
    CString tableName = "WMS_ORDER"; // the root's name: the editor's form
    CString title;                   // the department's title (GBK)
    CString maker;                   // the user's name, the maker's default
};

[[nodiscard]] CControlItem* BuildWmsInOrderNote(const WmsNoteContext& context, const CString& printType,
                                                int landscape);
[[nodiscard]] CControlItem* BuildWmsOutOrderNote(const WmsNoteContext& context, int landscape);
[[nodiscard]] CControlItem* BuildWmsDeliveryNote(const WmsNoteContext& context, int landscape);
