#pragma once
// CRZSelectScannerDlg: 选择扫码枪, the company's scanner guns in a drop-down; after OK the
// record holds the chosen "scanner_name" (empty when none was chosen).

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZSelectScannerDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kCombo = "scanner_name";

    explicit CRZSelectScannerDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The drop-down's value into the record; always passes.
    BOOL ValidateForm() override;
};
