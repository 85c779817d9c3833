#pragma once
// CRZFleetExpenseMgPage: the tab page "报销记录", a second-level sheet with the operating costs,
// the management fees and the expense write-off list, each by the user's rights.

#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

class CRZMainSheetSubPage;
struct DialogOpenArgs;

class CRZFleetExpenseMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 308;

    CRZFleetExpenseMgPage();
    ~CRZFleetExpenseMgPage() override;
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The sheet fills the page inside its margins.
    void OnLayout() override;
    // Sizes and creates the sheet page in the sheet and adds its tab at the position.
    void AddSubPage(CRZMainSheetSubPage* page, const char* title, int tabWidth, int position);

    CRZSubSheet m_sheet;
};
