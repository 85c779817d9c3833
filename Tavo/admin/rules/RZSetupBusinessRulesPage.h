#pragma once
// CRZSetupBusinessRulesPage: the tab page 业务规则 (page 326). It shows the business-rules form,
// 1160 px wide and as tall as its content, centred in a scrolling view from the page's top margin
// down to its bottom margin.

#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

class CRZSetupBusinessRulesSubDlg;
struct DialogOpenArgs;

class CRZSetupBusinessRulesPage : public CRZManageSubDlg
{
  public:
    static constexpr int kHostedWidth = 1160;

    explicit CRZSetupBusinessRulesPage(CWnd* pParentWnd = nullptr);
    ~CRZSetupBusinessRulesPage() override;

    BOOL OnInitDialog() override;
    void RecalcLayout() override;

    [[nodiscard]] CRZSetupBusinessRulesSubDlg* GetForm() const { return m_form; }
    [[nodiscard]] CScrollViewDlg& GetView() { return m_view; }

  private:
    CScrollViewDlg m_view;
    CRZSetupBusinessRulesSubDlg* m_form = nullptr; // owned by the view
};
