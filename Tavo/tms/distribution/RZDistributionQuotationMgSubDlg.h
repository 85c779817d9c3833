#pragma once
// CRZDistributionQuotationMgSubDlg "分流报价管理": the distribution quotations, entered and opened in
// the quotation dialog, deleted, enabled and disabled.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZDistributionQuotationMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "distribution_quotation_mg_table";

    explicit CRZDistributionQuotationMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int id) override;
    // 新建 (its right checked by the base) and F5 open an empty quotation.
    void OnNew(int code, int id) override;
};
