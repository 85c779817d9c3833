#pragma once
// CRZCustomerBillAdjustDlg: 费用调整 of one customer bill: its charge lines listed, charges of the
// bill's customer added through the charge picker, lines removed, one line's charge adjusted and
// the ticked lines' charges worked out again by the service. Every change announces the bill.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZCustomerBillAdjustDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "adjust_charge_list";

    explicit CRZCustomerBillAdjustDlg(CWnd* pParentWnd = nullptr);
    ~CRZCustomerBillAdjustDlg() override;

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnDeleteFinished(int code, const char* tag) override;

    void BuildLayout();
    void QueryLines();
    // 添加: the picker's charges become lines of the bill.
    void AddCharges();
    // 费用调整 of the current line's charge.
    void AdjustCurrentCharge();
    // The ticked lines' charges worked out again, after the question.
    void RecalcCheckedCharges();

    [[nodiscard]] bool IsChangeInFlight() const { return m_changeInFlight; }

  private:
    void AnnounceBill();

    bool m_changeInFlight = false;
    bool m_lastSaveOk = false;
};
