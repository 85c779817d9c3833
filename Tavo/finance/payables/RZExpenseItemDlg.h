#pragma once
// CRZExpenseItemDlg: "费用信息", one payable: the supplier owed, its fee, unit, quantity and rate
// (the amount follows from them), how it is paid and why it was adjusted.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZExpenseItemDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "EXPENSE_LIST";

    explicit CRZExpenseItemDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The two-column form, 选项设置 and the bottom buttons.
    void BuildLayout();
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;

  private:
    // amount from qty and rate; an amount too large to keep is refused with a warning.
    void UpdateAmount();
    void CashFollowsAmount();
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
};
