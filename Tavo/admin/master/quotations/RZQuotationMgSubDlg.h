#pragma once
// CRZQuotationMgSubDlg: 客户报价, the price offers to customers per lane: entered and opened in
// the quotation editor, voided, deleted, started and stopped, imported and exported.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZQuotationMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "quotation_mg_table";

    explicit CRZQuotationMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
};
