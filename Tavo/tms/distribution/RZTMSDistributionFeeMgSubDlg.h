#pragma once
// CRZTMSDistributionFeeMgSubDlg (分流费管理): the distribution fees of the waybills a centre
// handled. Fees are typed into the grid in fee-entry mode, each edit working out the row's
// delivery charge and total and marking the row for the save; rows are verified and marked as
// gone straight to the consignee on the long-haul truck.

#include "Tavo/tms/distribution/DistributionListPage.h"

class CMenu;

class CRZTMSDistributionFeeMgSubDlg : public CRZTMSDistributionListPage
{
  public:
    static constexpr const char* kList = "distribution_mg_table";
    static constexpr UINT kRowMenu = 477;

    explicit CRZTMSDistributionFeeMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void ShowContextMenu(int x, int y) override;

    // The row menu as it shows for the current row; false when it could not be made.
    bool BuildRowMenu(CMenu& menu);
    // The row's delivery charge and total after an edit of that column.
    void RecalcFeeRow(int rowId, const CString& column);
};
