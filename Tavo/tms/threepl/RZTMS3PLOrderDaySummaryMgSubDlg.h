#pragma once
// CRZTMS3PLOrderDaySummaryMgSubDlg (月项目汇总): the server's month summary of the 3PL project
// orders, one line per project, type, line, supplier and direction with the money of each day
// in its own column, the subtotal and the gross profit. The reply's first row names the day
// columns; it is taken out of the reply before the rows reach the grid, so it never counts as
// data, whatever the grid's sorting or the size of the result.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <array>

class CRZTMS3PLOrderDaySummaryMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "3pl_order_day_summary_mg_table";
    static constexpr int kDays = 31;
    static constexpr int kChunkRows = 1000;

    explicit CRZTMS3PLOrderDaySummaryMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void ShowExportMenu(int code, int id) override;
    int OnCommandId(int code, int id) override;

    // The day columns' header texts last applied (display code page); empty before the first.
    [[nodiscard]] const std::array<CString, kDays>& DayHeaders() const { return m_dayHeaders; }

  private:
    void ApplyDayHeaders(const CAPPParamItem& header);

    std::array<CString, kDays> m_dayHeaders;
};
