#pragma once
// CWarehouseReportLogisticsFeeSubDlg: the month's logistics fees of the current warehouse
// (物流费用统计表), the WMS orders the service lists for the period in the order list's layout,
// with a totals bar, printed on an A4 sheet.

#include "Tavo/framework/dialog/MyDialog.h"

class CWarehouseReportLogisticsFeeSubDlg : public CMyDialog
{
  public:
    explicit CWarehouseReportLogisticsFeeSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    int OnCommandId(int code, int id) override;
    // Enter in the grid opens nothing.
    void OnListActivate(int /*code*/, int /*listId*/) override {}

    CString m_reportTitle;
};
