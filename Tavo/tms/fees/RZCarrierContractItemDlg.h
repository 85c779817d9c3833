#pragma once
// CRZCarrierContractItemDlg: "零件基础信息", the item dialog of a master-data carrier contract:
// the price of a part or a vehicle type with its package and fees, with the od_type rules of its
// base.

#include "Tavo/tms/fees/RZContractItemDlg.h"

class CRZCarrierContractItemDlg : public CRZContractItemDlg
{
  public:
    explicit CRZCarrierContractItemDlg(CWnd* owner);

  protected:
    // Eight rows in four columns from the item columns, then 修改, 保存 and 退出.
    void BuildForm() override;
};
