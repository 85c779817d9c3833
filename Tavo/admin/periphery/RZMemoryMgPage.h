#pragma once
// CRZMemoryMgPage: the tab page of the remembered inputs (page id 231), hosting their list page.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZMemoryMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 231;

    explicit CRZMemoryMgPage(CWnd* pParentWnd = nullptr);
    // The tile 记忆维护 opens it as a tab of its own.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
