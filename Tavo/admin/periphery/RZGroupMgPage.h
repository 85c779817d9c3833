#pragma once
// CRZGroupMgPage: the tab page "联盟管理" (page id 284), hosting the alliance list.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZGroupMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 284;

    explicit CRZGroupMgPage(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
