#pragma once
// CRZFinanceJournalMonthlySubDlg: the monthly journal, the journal list's twin over the same
// vouchers without the balances, the voucher editor, the transfer, the photos and printing;
// its 会计科目 is picked from the list and its 网点 is one department at a time.

#include "Tavo/finance/journals/RZFinanceJournalMgSubDlg.h"

class CRZFinanceJournalMonthlySubDlg : public CRZFinanceJournalMgSubDlg
{
  public:
    explicit CRZFinanceJournalMonthlySubDlg(CWnd* pParentWnd = nullptr)
        : CRZFinanceJournalMgSubDlg(pParentWnd, true)
    {
    }
};
