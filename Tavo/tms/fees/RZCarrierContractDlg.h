#pragma once
// CRZCarrierContractDlg: "承运商合同信息", the header dialog of a master-data carrier contract:
// project, supplier, carrier and validity above the grid of the contract's items, the bottom
// buttons by right.

#include "Tavo/tms/fees/RZContractDlg.h"

class CRZCarrierContractDlg : public CRZContractDlg
{
  public:
    explicit CRZCarrierContractDlg(CWnd* owner);

    BOOL OnInitDialog() override;
    // Two rows of header fields in five columns, the item grid with its tools, the bottom buttons.
    void BuildForm();
    // 添加, 删除, 修改 and 保存 by right, 打印 and 退出.
    void AddButtonRow();
};
