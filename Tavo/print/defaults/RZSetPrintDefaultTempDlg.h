#pragma once
// CRZSetPrintDefaultTempDlg "设置缺省打印模板": this machine's default template of the waybill,
// its envelope and its label, picked from the department's templates in use. 确定 keeps each
// picked template's id in the local setting named after its print type followed by "_default",
// which the waybill editor prints with after a save; 取消 keeps nothing.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZSetPrintDefaultTempDlg : public CRZBaseDlg
{
  public:
    explicit CRZSetPrintDefaultTempDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // Stores the picked templates; a combo without a pick leaves its setting alone.
    BOOL ValidateForm() override;
    // The three template combos, preset from the settings, and 确定/取消.
    void BuildForm();

    // The setting that holds the default template of a print type.
    [[nodiscard]] static CString DefaultSettingName(const char* printType);
};
