#pragma once
// CRZTMSDistributionCenterPage (配送中心): the tab of a branch that finishes the waybills other
// branches send it. A strip of sub-tabs, built once from the user's rights: the stock pages
// (history, door delivery, self pickup), transfers, delivery runs, receipts and the
// collect-on-delivery write-off, each in its distribution-centre form.

#include "Tavo/framework/forms/RZSheet.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

class CRZMainSheetSubPage;

class CRZTMSDistributionCenterPage : public CRZManageSubDlg
{
  public:
    explicit CRZTMSDistributionCenterPage(CWnd* pParentWnd = nullptr);
    ~CRZTMSDistributionCenterPage() override;

    BOOL OnInitDialog() override;
    // The sheet fills the page inside its margins.
    void OnLayout() override;
    // Creates the page of the class in a holder of the sheet, at the next position; null when
    // the class is not built into this program or its window could not be made.
    CMyDialog* AddSubPage(const char* className, const char* title, int tabWidth, int mode, bool dcMode);

    [[nodiscard]] int TabCount() const { return m_added; }

    CRZSheet m_sheet;
    CMyDialog* m_history = nullptr;

  private:
    int m_added = 0;
    // The holder of the first tab built: the history page's, when there is one.
    CRZMainSheetSubPage* m_firstHolder = nullptr;
};
