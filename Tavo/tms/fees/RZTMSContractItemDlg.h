#pragma once
// CRZTMSContractItemDlg: "合同明细", the editor of one item of a TMS customer or carrier
// contract: business type, charging method, route, vehicle, goods, prices and ranges. The table
// name its opener sets before it is shown chooses the kind.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSContractItemDlg : public CRZBaseDlg
{
  public:
    explicit CRZTMSContractItemDlg(CWnd* owner);

    BOOL OnInitDialog() override;
    // Twelve rows of four fields from the kind's item columns, then 修改, 保存 and 退出.
    void BuildLayout();
    // q_type renames the range prices.
    void OnItemChanged(int code, int id) override;
    [[nodiscard]] bool IsCustomerItem() const;
};
