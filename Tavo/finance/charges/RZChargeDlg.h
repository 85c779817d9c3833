#pragma once
// CRZChargeDlg: "费用信息", one receivable charge: its customer, fee, unit, quantity and rate
// (the base charge follows from them), how it is paid and the adjustment it carries.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZChargeDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "CHARGE_LIST";

    explicit CRZChargeDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The two-column form, 选项设置 and the bottom buttons.
    void BuildLayout();
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;

  private:
    // base_charge from qty and rate; an amount too large to keep is refused with a warning.
    void UpdateBaseCharge();
    void CashFollowsBaseCharge();
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
};
