#pragma once
// CRZFinanceVerificationDistributionDlg: the bare detail dialog of the distribution-fee write-off
// family. It has no title, fields or paths of its own; the distribution fees are written off from
// their list page and its write-off form.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZFinanceVerificationDistributionDlg final : public CRZBaseDlg
{
  public:
    explicit CRZFinanceVerificationDistributionDlg(CWnd* pParentWnd = nullptr)
        : CRZBaseDlg(kEmptyTemplate, pParentWnd)
    {
    }
};
