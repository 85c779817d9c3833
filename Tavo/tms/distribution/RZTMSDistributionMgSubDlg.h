#pragma once
// CRZTMSDistributionMgSubDlg (分流记录): the distribution-fee records of the waybills a centre
// handled, with the truck that brought each and the second set of charges beside them. Fees
// typed in fee-entry mode mark their rows and are saved together.

#include "Tavo/tms/distribution/DistributionListPage.h"

class CRZTMSDistributionMgSubDlg : public CRZTMSDistributionListPage
{
  public:
    static constexpr const char* kList = "distribution_mg_table";

    explicit CRZTMSDistributionMgSubDlg(CWnd* pParentWnd = nullptr);
};
