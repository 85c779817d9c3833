#pragma once
// CWarehouseReportExpenseSubDlg: the month's logistics expenses of the current warehouse
// (物流费用支出统计表), the freight and handling fees paid out per order, with a totals bar. It has
// no print layout of its own: it prints with a template of its print type.

#include "Tavo/framework/dialog/MyDialog.h"

class CWarehouseReportExpenseSubDlg : public CMyDialog
{
  public:
    explicit CWarehouseReportExpenseSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    // The year check, in place of the framework's date-range check.
    int ValidateQuery() override;
};
