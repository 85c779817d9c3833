#pragma once
// CRZFleetDispatchInfoDlg: the read-only view of one fleet dispatch order ("派车单信息"), with
// three pages: the order in the editor's form, its fees and write-offs, and its receipt. It
// queries the record once for the fee and receipt pages; the first page queries its own.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/forms/RZSubSheet.h"

class CRZFleetDispatchInfoSubDlg;
class CRZFleetDispatchFeeInfoSubDlg;
class CRZFleetDispatchReceiptInfoSubDlg;

class CRZFleetDispatchInfoDlg : public CRZBaseDlg
{
  public:
    explicit CRZFleetDispatchInfoDlg(CWnd* pParentWnd);
    ~CRZFleetDispatchInfoDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // The reply goes to the fee and receipt pages, with the receipt count as shown and the
    // receipt pictures' address.
    void OnQueryFinished(int code, const char* tag) override;

    CRZSubSheet m_sheet;
    // Owned by the sheet's tabs once added.
    CRZFleetDispatchInfoSubDlg* m_basicPage = nullptr;
    CRZFleetDispatchFeeInfoSubDlg* m_feePage = nullptr;
    CRZFleetDispatchReceiptInfoSubDlg* m_receiptPage = nullptr;
};
