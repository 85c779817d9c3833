#pragma once
// COrderFeeItemDlg: "费用信息", the texts and price flags of one existing fee item, loaded by its
// id and saved back by it; it makes no new items.

#include "Tavo/framework/forms/RZBaseDlg.h"

class COrderFeeItemDlg : public CRZBaseDlg
{
  public:
    explicit COrderFeeItemDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
};
