#pragma once
// CRZTMSLineMgSubDlg "专线管理": the company's dedicated lines, queried by origin and destination,
// opened in the line form and deleted.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSLineMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "order_expenses_mg_table";

    explicit CRZTMSLineMgSubDlg(CWnd* pParentWnd = nullptr);

    // 删除 (and 修改 where shown) only with a current row.
    void OnNew(int code, int id) override;
    int OnCommandId(int code, int id) override;
};
