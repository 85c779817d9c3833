#pragma once
// CRZFinanceVerificationTransportOrderPage: a page host of its own around the 大车核销 list, under
// the list's page id 261; the host keeps the list inside its margins and deletes it first.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFinanceVerificationTransportOrderPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 261;

    explicit CRZFinanceVerificationTransportOrderPage(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
