#pragma once
// CRZCustomerContractItemDlg: "零件基础信息", the item dialog of a master-data customer contract:
// one price for a kind of goods, a route and a package, with the od_type rules of its base.

#include "Tavo/tms/fees/RZContractItemDlg.h"

class CRZCustomerContractItemDlg : public CRZContractItemDlg
{
  public:
    explicit CRZCustomerContractItemDlg(CWnd* owner);

  protected:
    // Eight rows from the item columns, then 修改, 保存 and 退出.
    void BuildForm() override;
};
