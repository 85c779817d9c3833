// The purchase order's default note layout, as the template designer takes it for the
// receiving note and the stock-in note.

#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/pss/orders/PurchaseOrderNoteLayout.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"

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
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return BuildPurchaseNoteLayout(m_tableName, printType, landscape != 0, heading, operatorName, text);
}
