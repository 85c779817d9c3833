#pragma once
// CRZPrintBillDlg "批量打印空白单据": prints a run of pre-numbered blank waybill forms, one copy
// of the chosen template per number, the number rising by one from copy to copy. The next free
// number is remembered per template on this machine ("temp_number_" + template id). The opener
// hands the template in the fields "temp_id", "temp_name" and "temp_type".

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZPrintBillDlg : public CRZBaseDlg
{
  public:
    explicit CRZPrintBillDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    // "打印" stays usable whatever the record: no button rule runs here.
    void UpdateButtons() override {}
    // The four fields and "打印"; the start number is the template's remembered one.
    void BuildLayout();
    // One copy per number from the start number on, each number remembered as used once it went
    // to the printer.
    void PrintRun();

    // The setting that remembers the template's next number.
    [[nodiscard]] static CString NumberSettingName(const CString& templateId);
    // The leading decimal digits of the text as a number (0 when it starts otherwise), held at
    // the largest number a form can carry.
    [[nodiscard]] static long long LeadingNumber(const CString& text);
};
