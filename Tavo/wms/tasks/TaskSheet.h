#pragma once
// CWmsTaskSheetPage: the stock-count and moving-task pages, each a frame whose inner sheet holds
// its tasks' list and its details' list, both made once with the page, in order, the first
// selected, and placed inside the page's margins. A page is its row: its profile section and
// its two tabs.

#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

class CRZMainSheetSubPage;

struct TaskSheetTab {
    const char* caption;
    // The tab's page, reached by class name.
    const char* className;
};

struct TaskSheetDef {
    const char* profileSection;
    TaskSheetTab tasks;
    TaskSheetTab details;
};

class CWmsTaskSheetPage : public CRZManageSubDlg
{
  public:
    CWmsTaskSheetPage(CWnd* pParentWnd, const TaskSheetDef& def);
    ~CWmsTaskSheetPage() override;

    BOOL OnInitDialog() override;
    // The sheet 5 px from the sides, 10 px from the top and 5 px from the bottom.
    void OnLayout() override;

    CRZSubSheet m_sheet;
    // The tabs' pages; null for one that could not be made.
    CMyDialog* m_tasks = nullptr;
    CMyDialog* m_details = nullptr;

  private:
    // The tab's holder in the sheet at its position; null when its page could not be made.
    CRZMainSheetSubPage* AddTab(const TaskSheetTab& tab, int position);

    const TaskSheetDef& m_taskSheet;
};
