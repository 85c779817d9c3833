#pragma once
// CRZDistributionQuotationMgSubDlg "分流报价管理": the distribution quotations, entered and opened in
// the quotation dialog, deleted, enabled and disabled.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZDistributionQuotationMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "distribution_quotation_mg_table";

    explicit CRZDistributionQuotationMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // 启用 for a disabled current row, 停用 for an enabled one or none; nothing else changes.
    void UpdateButtons() override;
    void OnListActivate(int code, int id) override;
    void OnNew(int code, int id) override;
    int OnCommandId(int code, int id) override;

  private:
    void AddToolButtons(CControlItem* list);
};
