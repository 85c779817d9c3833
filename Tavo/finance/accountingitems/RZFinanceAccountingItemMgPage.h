#pragma once
// CRZFinanceAccountingItemMgPage: the tab page "会计科目", page id 281, hosting the accounting
// item tree inside its margins.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFinanceAccountingItemMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 281;

    CRZFinanceAccountingItemMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
