#pragma once
// CWmsTaskSheetPage: the stock-count and moving-task pages, each a frame whose inner sheet holds
// its tasks' list and its details' list, both made once with the page, in order, the first
// selected, and placed inside the page's margins. A page is its row: its profile section and
// its two tabs.

#include "Tavo/framework/lists/RightsTabHost.h"

// A task sheet's tab, shown to everyone who may open the page. Its list is read again each time
// the tab comes back into view: the other tab's commands change what it shows (a closed count's
// details are adjustable no more).
constexpr RightsTabDef TaskSheetTab(const char* caption, const char* className)
{
    return {.right = nullptr,
            .orRight = nullptr,
            .caption = caption,
            .width = 80,
            .className = className,
            .reloadWhenShownAgain = true};
}

struct TaskSheetDef {
    const char* profileSection;
    // The tasks' tab, then the details'.
    RightsTabDef tabs[2];
};

class CWmsTaskSheetPage : public CRightsTabHost
{
  public:
    CWmsTaskSheetPage(CWnd* pParentWnd, const TaskSheetDef& def);
};
