#pragma once
// CFleetSheetPage: a fleet tab page made of a second-level sheet, one list page per tab; the
// derived page names its tabs, their rights and the lists they hold.

#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <functional>
#include <memory>
#include <vector>

class CRZMainSheetSubPage;

struct FleetSheetTab {
    const char* caption;
    // The rights, joined by "|", any one of which shows the tab; none for every user who may open
    // the page.
    const char* right;
    std::function<std::unique_ptr<CMyDialog>()> make;
};

class CFleetSheetPage : public CRZManageSubDlg
{
  public:
    CFleetSheetPage(CWnd* pParentWnd, std::vector<FleetSheetTab> tabs);
    ~CFleetSheetPage() override;

    BOOL OnInitDialog() override;
    // The sheet fills the page inside its margins.
    void OnLayout() override;
    // Sizes and creates the sheet page in the sheet and adds its tab, 80 px wide, at the position.
    void AddSheetPage(CRZMainSheetSubPage* page, const char* caption, int position);

    CRZSubSheet m_sheet;

  private:
    std::vector<FleetSheetTab> m_tabs;
};
