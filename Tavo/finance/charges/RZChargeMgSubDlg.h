#pragma once
// CRZChargeMgSubDlg: the receivable charges "应收管理": listed by billing date, customer, fee
// and state, entered and opened in the charge editor, invalidated while still open, deleted
// once invalid, verified and unverified, recalculated by the service and adjusted one at a time.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZChargeMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_table_charge_list_mg";
    static constexpr const char* kLayout = "ui_charge_list";

    explicit CRZChargeMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnNew(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    void UpdateButtons() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    int CollectQueryParams(CAPPParamItem* params) override;

    // Open charges among the ticked rows (else the current one), after the question.
    void InvalidateOpen();
    // The ticked open charges worked out again by the service, after the question.
    void RecalcChecked();
    // The fee adjustment of the current row.
    void AdjustCurrent();
};
