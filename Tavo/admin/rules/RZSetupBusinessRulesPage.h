#pragma once
// CRZSetupBusinessRulesPage: the tab page 业务规则 (page 326). It shows the business-rules form,
// 1160 px wide and as tall as its content, centred in a scrolling view from the page's top margin
// down to its bottom margin.

#include "Tavo/framework/lists/ScrolledFormPage.h"

class CRZSetupBusinessRulesSubDlg;

class CRZSetupBusinessRulesPage : public CScrolledFormPage
{
  public:
    static constexpr int kHostedWidth = 1160;

    explicit CRZSetupBusinessRulesPage(CWnd* pParentWnd = nullptr);

    [[nodiscard]] CRZSetupBusinessRulesSubDlg* GetForm() const;
};
