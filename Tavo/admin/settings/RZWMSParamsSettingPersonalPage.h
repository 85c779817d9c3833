#pragma once
// CRZWMSParamsSettingPersonalPage: the tab page "个人信息" (page id 327), holding the user's own
// information in an 800 px column, centred.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

class CMyInfoSubDlg;
struct DialogOpenArgs;

class CRZWMSParamsSettingPersonalPage : public CRZManageSubDlg
{
  public:
    static constexpr int kSubPageWidth = 800;

    explicit CRZWMSParamsSettingPersonalPage(CWnd* pParentWnd = nullptr);
    ~CRZWMSParamsSettingPersonalPage() override;

    BOOL OnInitDialog() override;
    void RecalcLayout() override;

    [[nodiscard]] CMyInfoSubDlg* SubPage() const { return m_subPage.get(); }

  private:
    std::unique_ptr<CMyInfoSubDlg> m_subPage;
};
