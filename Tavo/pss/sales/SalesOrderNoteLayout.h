#pragma once
// The default layout of the sales order's printed notes (the out-note and the delivery note
// share it) in the print engine's units: a page of 2100 x 2970 in portrait, 2970 x 2100 in
// landscape, with the title, the logo, two rows of fields, the goods table and the signature bar.

#include "platform/base/CString.h"

class CControlItem;

struct SalesNoteMeasures {
    int pageWidth, pageHeight;
    int rowHeight;
    int valueWidth;
    int headerTop;                 // the top of the header rows
    int secondColumn, thirdColumn; // where the second and third field columns start
    int tableTop, tableHeight;     // the goods table's
    int barTop;                    // the signature bar's
    int operatorTop;               // the operator's row in the bar
    int signatureTop;              // the signatures' row in the bar
    int goodsUnit;                 // the goods column unit
    int dateUnit;                  // a date part: its line two, its caption one
};
[[nodiscard]] SalesNoteMeasures SalesNoteMeasuresFor(bool landscape);

// A new tree the caller owns. heading: the department's title, already GBK; operatorName: the
// user's name; now: the current date and time text.
[[nodiscard]] CControlItem* BuildSalesNoteLayout(const CString& tableName, bool landscape,
                                                 const CString& heading, const CString& operatorName,
                                                 const CString& now);
