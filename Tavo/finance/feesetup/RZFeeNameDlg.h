#pragma once
// CRZFeeNameDlg: "费用信息", one fee name: its code, its name and its fee type.

#include "Tavo/finance/feesetup/FeeSetupEditorDlg.h"

class CRZFeeNameDlg : public CFeeSetupEditorDlg
{
  public:
    static constexpr const char* kTable = "FEE_NAME";

    explicit CRZFeeNameDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
};
