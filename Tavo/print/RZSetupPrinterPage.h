#pragma once
// CRZSetupPrinterPage: the tab page 打印设置 (page 325). It shows the printer setup form, 900 px
// wide, centred in a scrolling view from its top margin down to its bottom band.

#include "Tavo/framework/lists/ScrolledFormPage.h"

class CRZSetupPrinterSubDlg;

class CRZSetupPrinterPage : public CScrolledFormPage
{
  public:
    static constexpr int kContentWidth = 900;

    explicit CRZSetupPrinterPage(CWnd* pParentWnd = nullptr);

    [[nodiscard]] CRZSetupPrinterSubDlg* GetForm() const;
};
