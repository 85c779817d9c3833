#pragma once
// CRZTMSDrayageOrderMgSubDlg ("短驳记录"): the drayage list's row for the runs themselves. Runs
// are invalidated, deleted, departed, arrived, emptied, refused and verified from it; its query
// path is settled by the distribution centre's mode and the user's rights at the start.

#include "Tavo/tms/drayage/DrayageListPage.h"

class CRZTMSDrayageOrderMgSubDlg : public CRZTMSDrayageListPage
{
  public:
    static constexpr const char* kList = "drayage_order_mg_table";

    explicit CRZTMSDrayageOrderMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void FormatRecord(CAPPParamItem* row) override;

    // How many reply rows the page has taken in, for the cost of a data event.
    [[nodiscard]] long long RowsFormatted() const { return m_rowsFormatted; }

  private:
    long long m_rowsFormatted = 0;
};
