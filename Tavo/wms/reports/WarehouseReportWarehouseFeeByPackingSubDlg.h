#pragma once
// CWarehouseReportWarehouseFeeByPackingSubDlg: the storage fee statement of the customers charged
// by packing (按包装收费仓储费统计表). It has the reports' query bar, 打印 button, sheet and the
// by-location grid and arithmetic, but no query path: 查询 checks the year and empties the grid.
// One builder makes its screen sheet and its print sheet.

#include "Tavo/framework/dialog/MyDialog.h"

class CWarehouseReportWarehouseFeeByPackingSubDlg : public CMyDialog
{
  public:
    explicit CWarehouseReportWarehouseFeeByPackingSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int /*code*/, int /*listId*/) override {}
    void FormatRecord(CAPPParamItem* row) override;

    // The sheet in screen mode (added to the page, placed once) or in print mode on A4 (returned;
    // the caller owns it).
    CControlItem* BuildSheet(bool print, int landscape);

    CString m_reportTitle;
};
