#pragma once
// CRZOilCardOpSubDlg: the card operations "操作记录": each operation coloured by its kind;
// operations invalidated, recharges refunded through the refund dialog, closed and reopened.

#include "Tavo/fleet/fuel/OilCardRowPainter.h"
#include "Tavo/framework/lists/RZMainSubDlg.h"

class CRZOilCardOpSubDlg : public CRZMainSubDlg
{
  public:
    static constexpr const char* kList = "oil_card_op_mg_table";
    static constexpr const char* kRefundPath = "/api/refundOilCard";

    explicit CRZOilCardOpSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // No editor opens from an operation.
    void OnListActivate(int /*code*/, int /*listId*/) override {}
    void OnNew(int /*code*/, int /*id*/) override {}

    // The refund dialog for the current recharge; a valid amount is posted as it was typed.
    void Refund();

    COilCardRowPainter m_painter;
};
