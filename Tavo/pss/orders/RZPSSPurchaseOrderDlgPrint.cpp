// The purchase order's default note layout, as the template designer takes it for the
// receiving note and the stock-in note.

#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/pss/orders/PurchaseOrderNoteLayout.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"

#include <cstdio>

CControlItem* CRZPSSPurchaseOrderDlg::BuildPrintLayout(const CString& printType, int landscape)
{
    CString heading;
    CString operatorName;
    if (theSession != nullptr) {
        heading = CString(platform::Utf8ToGbkString(theSession->departmentTitle.str()).c_str());
        // Record values are UTF-8: the employee's name as the service gave it, else the typed login.
        operatorName = theSession->employeeName.IsEmpty()
                           ? CString(platform::GbkToUtf8String(theSession->userName.str()).c_str())
                           : theSession->employeeName;
    }
    return BuildPurchaseNoteLayout(m_tableName, printType, landscape != 0, heading, operatorName,
                                   GetNowString().c_str());
}
