#pragma once
// The default layout of the sales order's printed notes (the out-note and the delivery note
// share it) in the print engine's units: a page of 2100 x 2970 in portrait, 2970 x 2100 in
// landscape, with the title, the logo, two rows of fields, the goods table and the signature bar.

#include "platform/base/CString.h"

class CControlItem;

struct SalesNoteMeasures {
    int W, H;
    int r;      // the row height
    int cw;     // the value width
    int t;      // the top of the header rows
    int X1, X2; // the second and third field columns
    int yT, tH; // the goods table's top and height
    int yB, yC, yD;
    int D; // the goods column unit
    int q; // the date unit
};
[[nodiscard]] SalesNoteMeasures SalesNoteMeasuresFor(bool landscape);

// A new tree the caller owns. heading: the department's title, already GBK; operatorName: the
// user's name; now: the current date and time text.
[[nodiscard]] CControlItem* BuildSalesNoteLayout(const CString& tableName, bool landscape, const CString& heading,
                                                 const CString& operatorName, const CString& now);
