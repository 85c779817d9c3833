/*
 * Starts Excel through automation, makes it visible and writes one greeting cell into a new
 * workbook, or reports that Excel cannot start.
 */
#include "Tavo/excel/ExcelProbe.h"

#include "platform/windows/MessageBoxApi.h"
#include "platform/workbook/WorkbookAutomation.h"

void ProbeExcelAutomation()
{
    CApplication app;
    if (!app.CreateDispatch("Excel.Application")) {
        AfxMessageBox("无法启动Excel");
        return;
    }
    app.SetVisible(TRUE);
    const CWorkbook book = app.GetWorkbooks().Add();
    book.GetWorksheet(1).GetRange("A1").SetValue(u"Hello Excel");
}
