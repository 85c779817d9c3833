#pragma once
// CRZWMSParamsSettingUITablePage: the tab page "界面设置" (page id 328), holding the column-name
// page at most 800 px wide, centred.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

class CRZUITableMgSubDlg;
struct DialogOpenArgs;

class CRZWMSParamsSettingUITablePage : public CRZManageSubDlg
{
  public:
    static constexpr int kSubPageWidth = 800;

    explicit CRZWMSParamsSettingUITablePage(CWnd* pParentWnd = nullptr);
    ~CRZWMSParamsSettingUITablePage() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;

    [[nodiscard]] CRZUITableMgSubDlg* SubPage() const { return m_subPage.get(); }

  private:
    std::unique_ptr<CRZUITableMgSubDlg> m_subPage;
};
