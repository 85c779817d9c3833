#pragma once
// CRZFinanceVerificationTransportOrderSubDlg: 大车核销, the write-off list of truck transport
// orders. Beside the family's shape it has its own row menu (fee items set up in a fixed order
// of runs) and its own batch menu, whose items open the batch write-off for one fee field.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZFinanceVerificationTransportOrderSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationTransportOrderSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void BuildBatchVerifyMenu() override;

    // The batch write-off dialog for one fee field, captioned after its column (UTF-8).
    void OpenBatchForFee(const char* fee);
    // The row menu of the current row as shown, before it is drawn; false without a row.
    bool MakeTransportVerifyMenu(CMenu& menu);
    // The batch menu as loaded; false without the 批量核销 button.
    bool MakeTransportBatchMenu(CMenu& menu);

  protected:
    bool MakeRowMenu(CMenu& menu) override;
    // The items of the page's own batch menu.
    [[nodiscard]] bool IsBatchMenuItem(int id) override;
};
