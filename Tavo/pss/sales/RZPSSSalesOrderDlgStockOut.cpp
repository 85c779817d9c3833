// The stock-out of a stored sales order with its out time, and the default print layout of its
// out-note and delivery note.

#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/pss/sales/SalesOrderNoteLayout.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <string>

void CRZPSSSalesOrderDlg::StockOut()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str())) {
        (void)ShowWarning("出库单还没有保存，请保存后再出库！");
        return;
    }
    CInputDateDlg dialog(this);
    dialog.m_prompt = "出库日期";
    dialog.m_withTime = true;
    dialog.SetDialogSize(380, 300);
    if (dialog.DoModal() != IDOK || dialog.m_result.empty())
        return;
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("id", id.str());
    item->AddChild("out_time", dialog.m_result);
    (void)PostSave("/api/outPSSSOrder", m_tableName, &request, 0);
}

CControlItem* CRZPSSSalesOrderDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    CString heading;
    CString operatorName;
    if (theSession != nullptr) {
        heading = CString(platform::Utf8ToGbkString(theSession->departmentTitle.str()).c_str());
        operatorName = theSession->employeeName.IsEmpty()
                           ? CString(platform::GbkToUtf8String(theSession->userName.str()).c_str())
                           : theSession->employeeName;
    }
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return BuildSalesNoteLayout(m_tableName, landscape != 0, heading, operatorName, text);
}
