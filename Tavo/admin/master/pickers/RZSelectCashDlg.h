#pragma once
// CRZSelectCashDlg: 添加收款记录, the cash receipts the user took, ticked to add; after OK the
// chosen records hold a copy of every ticked receipt.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CRZSelectCashDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "select_cash_list";

    explicit CRZSelectCashDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildForm();
    // The ticked receipts become the chosen records; nothing ticked chooses nothing.
    BOOL ValidateForm() override;

    CRZTableContainer m_chosenRecords;
};
