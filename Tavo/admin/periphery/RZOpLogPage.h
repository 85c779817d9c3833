#pragma once
// CRZOpLogPage: the tab page "操作日志" (page id 230), hosting the operation log.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZOpLogPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 230;

    explicit CRZOpLogPage(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
