#pragma once
// CRZSetupPrinterPage: the tab page 打印设置 (page 325). It shows the printer setup form, 900 px
// wide, centred in a scrolling view from its top margin down to its bottom band.

#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"

class CRZSetupPrinterSubDlg;

class CRZSetupPrinterPage : public CRZManageSubDlg
{
  public:
    static constexpr int kContentWidth = 900;

    explicit CRZSetupPrinterPage(CWnd* pParentWnd = nullptr);
    ~CRZSetupPrinterPage() override;

    BOOL OnInitDialog() override;
    void RecalcLayout() override;

    [[nodiscard]] CRZSetupPrinterSubDlg* GetForm() const { return m_form; }
    [[nodiscard]] CScrollViewDlg& GetView() { return m_view; }

  private:
    CScrollViewDlg m_view;
    CRZSetupPrinterSubDlg* m_form = nullptr; // owned by the view
};
