#pragma once
// CRZTMSVerificationListDlg "核销明细": the write-off records of one document (an order, an
// order's expense, a statement or a bill), read-only, one grid filled when it opens. The T-order
// documents and the warehouse bills keep their records on the v1 path, every other document on
// the classic one; income rows show red, expense rows green, invalidated ones grey.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSVerificationListDlg : public CRZBaseDlg
{
  public:
    explicit CRZTMSVerificationListDlg(CWnd* pParentWnd);

    // True for the five document tables of the v1 records (exact, case-sensitive).
    [[nodiscard]] static bool IsV1OrderType(const CString& orderType);

    BOOL OnInitDialog() override;
    void BuildList();
    void BuildListColumns(CControlItem* list) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListActivate(int /*code*/, int /*listId*/) override {}
    // The records of the statement, else of the order; nothing without either.
    void QueryRecords();

    CString m_uiTable;
};
