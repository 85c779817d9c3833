#pragma once
// CRZDispatchDlg: the form "派车单信息" of a simple dispatch order (one vehicle and its driver
// sent for a customer on a date, with the freight receivable and payable). A new order is
// inserted; a saved one is loaded by its id and shown read-only, since the service offers no
// path to change one.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZDispatchDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_DISPATCH";

    explicit CRZDispatchDlg(CWnd* pParentWnd);
    ~CRZDispatchDlg() override;

    BOOL OnInitDialog() override;
    // A saved order is never modified or saved again.
    void UpdateButtons() override;

    // The four rows of fields and the bottom button row.
    void BuildForm();
    // The bottom row: 添加, 删除, 修改 and 保存 and 作废 by right, 购买保险, and 退出 at the right.
    void AddButtonBar(int formWidth, int left);
};
