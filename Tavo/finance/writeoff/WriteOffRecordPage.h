#pragma once
// The pages that list the write-off records the service keeps: a query bar (write-off dates,
// counterpart or number, document type, fee type, state, branch), a paged grid coloured by the
// booking direction, and one action, 作废, on the checked records or the current one. The two
// record tables differ only in their rows.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

struct ListPageDef;

class CWriteOffRecordPage : public CRZMainClientSubDlg
{
  public:
    CWriteOffRecordPage(CWnd* pParentWnd, const ListPageDef& def);

    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
};

// Page 256: the write-off records of "RZ_VERIFICATION_LIST".
class CRZFinanceVerificationListMgSubDlg final : public CWriteOffRecordPage
{
  public:
    explicit CRZFinanceVerificationListMgSubDlg(CWnd* pParentWnd = nullptr);
};

// Page 295: the write-off records of "RZ_VERIFICATION", through the newer paths.
class CRZFinanceVerificationMgSubDlg final : public CWriteOffRecordPage
{
  public:
    explicit CRZFinanceVerificationMgSubDlg(CWnd* pParentWnd = nullptr);
};
