#pragma once
// CRZChargeAdjustDlg: the bare detail dialog of the charges. It has no title, fields or paths of
// its own: a charge is adjusted in 费用调整 (CRZAdjustFeeDlg).

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZChargeAdjustDlg final : public CRZBaseDlg
{
  public:
    explicit CRZChargeAdjustDlg(CWnd* pParentWnd = nullptr) : CRZBaseDlg(kEmptyTemplate, pParentWnd) {}
};
