#pragma once
// CFleetExpenseDlg: "管理费录入" (or "添加费用"), one expense record of the fleet's own: date, fee
// type from the fee items, price, quantity and their amount, claimant and remark.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CFleetExpenseDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "DISPATCH_EXPENSE";

    explicit CFleetExpenseDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // One column of captioned fields from the expense table's layout, then the edit row.
    void BuildForm();
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnModify(int code, int id) override;
    // Sets the title with the flag; the page's 新建 turns it on.
    void SetManageFee(bool on);

    bool m_manageFee = false;

  private:
    void QueryLookups();
    void UpdateAmount();
};
