// The purchase order's default note layout, as the template designer takes it for the
// receiving note and the stock-in note.

#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"

#include "Tavo/pss/orders/PurchaseOrderNoteLayout.h"
#include "src/dates/DateTime.h"

CControlItem* CRZPSSPurchaseOrderDlg::BuildPrintLayout(const CString& printType, int landscape)
{
    return BuildPurchaseNoteLayout(m_tableName, printType, landscape != 0, NoteHeading(), OperatorName(),
                                   GetNowString().c_str());
}
