#pragma once
// CRZSMSMgPage: the tab page "短信记录" (page id 239), hosting the SMS records.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZSMSMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 239;

    explicit CRZSMSMgPage(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
