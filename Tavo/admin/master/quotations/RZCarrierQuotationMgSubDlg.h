#pragma once
// CRZCarrierQuotationMgSubDlg: 承运商报价, the prices carriers quote per lane: entered and
// opened in the quotation editor, voided, deleted, started and stopped, imported and exported.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZCarrierQuotationMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "carrier_quotation_mg_table";

    explicit CRZCarrierQuotationMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
};
