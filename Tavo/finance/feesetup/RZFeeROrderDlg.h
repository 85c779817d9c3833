#pragma once
// CRZFeeROrderDlg: "费用配置", one fee of an order type: the fee name chosen for a new row, and
// the quantity and control columns of the order that the fee is counted on and switched by.

#include "Tavo/finance/feesetup/FeeSetupEditorDlg.h"

class CRZFeeROrderDlg : public CFeeSetupEditorDlg
{
  public:
    static constexpr const char* kTable = "ORDER_R_FEE";

    explicit CRZFeeROrderDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // The quantity and control codes of the record's order type into their combos.
    void LoadCodeChoices();
    void OnItemChanged(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveItems(CAPPParamItem* request) override;
};
