#pragma once
// CRZWMSRateOldDlg: the rate form "合同明细" of one warehouse rate, in the contract-detail style:
// the fee kind is chosen directly, without a document type, validity dates, billing cycle or
// type boxes. It loads a saved rate by id and saves through the framework.

#include "Tavo/wms/fees/rates/WmsRateFormDlg.h"

class CRZWMSRateOldDlg : public CWmsRateFormDlg
{
  public:
    explicit CRZWMSRateOldDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnItemModified(int code, int id) override;
    // q_type renames the range prices, f_type chooses the charging methods, a warehouse asks
    // for its zones; in every mode.
    void OnItemChanged(int code, int id) override;

    // The form in four columns of caption and field, as the rate's columns define them.
    void BuildLayout();
};
