#pragma once
// CRZChargeMgSubDlg: the receivable charges "应收管理": listed by billing date, customer, fee
// and state, entered and opened in the charge editor, invalidated while still open, deleted
// once invalid, verified and unverified, recalculated by the service and adjusted one at a time.

#include "Tavo/finance/charges/FeeListPage.h"

class CRZChargeMgSubDlg : public CFeeListPage
{
  public:
    static constexpr const char* kList = "ui_table_charge_list_mg";
    static constexpr const char* kLayout = "ui_charge_list";

    explicit CRZChargeMgSubDlg(CWnd* pParentWnd = nullptr);

    void SetupEditableColumns(CControlItem* list) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    // The ticked open charges worked out again by the service, after the question.
    void RecalcChecked();
    // The fee adjustment of the current row.
    void AdjustCurrent();
};
