#pragma once
// CRZFinanceSupplierStatementMgPage: the tab page "供应商对账", page id 259, hosting the
// supplier statement list inside its margins.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFinanceSupplierStatementMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 259;

    CRZFinanceSupplierStatementMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
