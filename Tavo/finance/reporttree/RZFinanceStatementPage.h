#pragma once
// CRZFinanceStatementPage: the tab page 财务报表, page id 243, hosting the report tree inside
// its margins.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFinanceStatementPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 243;

    CRZFinanceStatementPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
