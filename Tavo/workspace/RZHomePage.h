#pragma once
// CRZHomePage: the home tab (page id 101). It tiles its background picture and holds the sheet
// with the statistics page.

#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/workspace/RZHomSheet.h"

class CRZHomePageSubDlg;

inline constexpr UINT kHomePageId = 101;

class CRZHomePage : public CRZManageSubDlg
{
  public:
    explicit CRZHomePage(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;

    [[nodiscard]] CRZHomSheet& GetSheet() { return m_sheet; }
    // Owned by the sheet's tab.
    [[nodiscard]] CRZHomePageSubDlg* GetStatistics() const { return m_statistics; }

  private:
    CRZHomSheet m_sheet;
    CRZHomePageSubDlg* m_statistics = nullptr;
};
