#pragma once
// The default layout of the purchase order's printed notes (收货单, 入库单) in the print engine's
// units: a page of 2100 x 2970 in portrait, 2970 x 2100 in landscape, with the title, the logo,
// six fields, the goods table and the signature bar.

#include "platform/base/CString.h"

class CControlItem;

struct PurchaseNoteMeasures {
    int pageWidth, pageHeight;
    int rowHeight;
    int valueWidth;                // a field's value box
    int firstRowTop, secondRowTop; // the two field rows
    int tableTop, tableHeight;     // the goods table's
    int barTop;                    // the signature bar's
};
[[nodiscard]] PurchaseNoteMeasures PurchaseNoteMeasuresFor(bool landscape);

// A new tree the caller owns. heading: the department's title, already GBK; operatorName: the
// user's display name; now: the current date and time text.
[[nodiscard]] CControlItem* BuildPurchaseNoteLayout(const CString& tableName, const CString& printType,
                                                    bool landscape, const CString& heading,
                                                    const CString& operatorName, const CString& now);
