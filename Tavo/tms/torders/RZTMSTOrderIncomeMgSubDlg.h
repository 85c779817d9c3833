#pragma once
// CRZTMSTOrderIncomeMgSubDlg: the T-order income list (订单收入). One row per T order with its
// goods, parties and charged fees; its rows open the T-order editor beside the page.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSTOrderIncomeMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "rz_t_order_income_mg_table";
    static constexpr const char* kLayout = "ui_table_rz_t_order";

    explicit CRZTMSTOrderIncomeMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // The order's time, number and state, its goods and parties, its fees and remark; names the
    // layout lacks are left out.
    void BuildListColumns(CControlItem* list) override;

  protected:
    DECLARE_MESSAGE_MAP()
};
