#pragma once
// CRZFeeItemDlg: "新建费用类型", one new fee item of an expense type: its code, name, unit and
// unit price.

#include "Tavo/finance/feesetup/FeeSetupEditorDlg.h"

class CRZFeeItemDlg : public CFeeSetupEditorDlg
{
  public:
    static constexpr const char* kTable = "RZ_FEE_ITEM";

    explicit CRZFeeItemDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
};
