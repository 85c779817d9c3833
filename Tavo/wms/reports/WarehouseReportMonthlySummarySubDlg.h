#pragma once
// CWarehouseReportMonthlySummarySubDlg: the month's goods moved in (mode 1) or out (any other
// mode) of the current warehouse, one row per customer and goods with a column for each day of
// the month, and a totals bar over the days.

#include "Tavo/framework/dialog/MyDialog.h"

class CWarehouseReportMonthlySummarySubDlg : public CMyDialog
{
  public:
    static constexpr int kStockIn = 1;
    static constexpr int kStockOut = 2;

    explicit CWarehouseReportMonthlySummarySubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    int OnCommandId(int code, int id) override;

    // Set by the host before the window is made: the mode and the title (the report's name).
    int m_mode = kStockIn;
    CString m_reportTitle;
};
