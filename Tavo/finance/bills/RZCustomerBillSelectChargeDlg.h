#pragma once
// CRZCustomerBillSelectChargeDlg: 选择费用, the picker of a customer's open receivable charges for
// one bill. OK hands over the ticked charges, or after a question every charge the grid shows;
// the chosen records move into the picker's result, which lives as long as the picker.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CRZCustomerBillSelectChargeDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "select_charge_list";
    static constexpr int kChunk = 200;

    explicit CRZCustomerBillSelectChargeDlg(CWnd* pParentWnd = nullptr);
    ~CRZCustomerBillSelectChargeDlg() override;

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;
    void OnQueryReply(CAPPParamItem* reply) override;

    void BuildUI();

    // The chosen charges in grid order, each with the quantity its cell showed.
    [[nodiscard]] const CRZTableContainer& Result() const { return m_result; }
    // True once the load stopped at the framework's cap with more charges left.
    [[nodiscard]] bool HitCap() const { return m_hitCap; }

  private:
    // Declared first so that it is destroyed last, after the grid that points at its records.
    CRZTableContainer m_result;
    bool m_hitCap = false;
    bool m_capWarned = false;
};

// The "没有勾选..." question of OK without a ticked charge, for n shown charges.
[[nodiscard]] CString CustomerBillAllShownQuestion(int shown);
