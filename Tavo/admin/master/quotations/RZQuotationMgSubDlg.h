#pragma once
// CRZQuotationMgSubDlg: 客户报价, the price offers to customers per lane: entered and opened in
// the quotation editor, voided, deleted, started and stopped, imported and exported.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZQuotationMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "quotation_mg_table";

    explicit CRZQuotationMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // By the current row alone, in place of the list base's rule.
    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
};
