#pragma once
// CRZFinanceTMSDispatchVerificationMgSubDlg: 派车单核销 of the TMS, the write-off list of its
// vehicle dispatch bills on the general fee menu. Whole bills close only under the page's close
// rights, and the menus offer nothing that no command serves: there is no batch write-off of
// these bills, so 批量核销 stays disabled.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZFinanceTMSDispatchVerificationMgSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceTMSDispatchVerificationMgSubDlg(CWnd* pParentWnd = nullptr);

    // The row menu opens only for a holder of the page's write-off right.
    [[nodiscard]] bool MayOpenRowMenu() const override;
    void BuildBatchVerifyMenu() override;

    // The row menu of the current bill as shown, before it is drawn; false without a row.
    bool MakeDispatchVerifyMenu(CMenu& menu);

  protected:
    bool MakeRowMenu(CMenu& menu) override;
};
