#pragma once
// CRZPSSSalesOrderMgSubDlg: 销售订单, the list of the sales orders. The page drives an order's
// life: entry through the editor, the approval chain (submit, withdraw, approve, revoke),
// stock-out and its reversal, verification, invalidation and deletion.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZPSSSalesOrderMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "pss_s_order_mg_table";

    enum : int {
        kUnsubmit = 1604,
        kUnapprove = 1383,
    };

    explicit CRZPSSSalesOrderMgSubDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int id) override;
    void OnModify(int code, int id) override;
    void UpdateButtons() override;

    void AddToolButtons(CControlItem* list);

  private:
    // 出库 and 取消出库 on the current row alone, after the question naming its note number.
    void PostStockOut(bool reverse);
};
