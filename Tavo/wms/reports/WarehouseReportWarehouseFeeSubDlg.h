#pragma once
// CWarehouseReportWarehouseFeeSubDlg: the month's storage fee statement (仓储费统计表): the rows
// the service lists with a stock quantity for every day, and per row the month's total stock and
// the fee by the warehouse price and the rate's charge type.

#include "Tavo/framework/dialog/MyDialog.h"

class CWarehouseReportWarehouseFeeSubDlg : public CMyDialog
{
  public:
    explicit CWarehouseReportWarehouseFeeSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int /*code*/, int /*listId*/) override {}
    void FormatRecord(CAPPParamItem* row) override;

    CString m_reportTitle;
};
