#pragma once
// A sheet page that hosts one other dialog, usually a whole list page, and keeps it filling the
// page: module pages with several lists side by side make one per tab.

#include "Tavo/framework/forms/RZSubSheetPage.h"

#include <memory>

class CRZMainSheetSubPage : public CRZSubSheetPage
{
  public:
    explicit CRZMainSheetSubPage(CWnd* pParentWnd);
    ~CRZMainSheetSubPage() override;

    // The page owns the dialog from here until its window is destroyed.
    void SetHostedDialog(std::unique_ptr<CMyDialog> dialog) { m_hosted = std::move(dialog); }
    [[nodiscard]] CMyDialog* GetHostedDialog() const { return m_hosted.get(); }

    // Creates the hosted dialog as a child of the page and shows it.
    BOOL OnInitDialog() override;
    // The hosted dialog fills the page inside the side, top and bottom margins.
    void RecalcLayout() override;

  protected:
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

  private:
    std::unique_ptr<CMyDialog> m_hosted;
};
