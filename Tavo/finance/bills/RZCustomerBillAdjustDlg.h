#pragma once
// CRZCustomerBillAdjustDlg: 费用调整 of one customer bill: its charge lines listed, charges of the
// bill's customer added through the charge picker, lines removed, one line's charge adjusted and
// the ticked lines' charges worked out again by the service. Every change announces the bill,
// and the dialog keeps what it changed so that its opener reads no more than that.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <vector>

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
    // The line layout's columns, the charge and its adjustment first.
    void BuildListColumns(CControlItem* list) override;
    void QueryLines();
    // 添加: the picker's charges become lines of the bill.
    void AddCharges();
    // 费用调整 of the current line's charge.
    void AdjustCurrentCharge();
    // The ticked lines' charges worked out again, after the question.
    void RecalcCheckedCharges();

    [[nodiscard]] bool IsChangeInFlight() const { return m_changeInFlight; }
    // The charges whose adjustment was opened, each once, in turn.
    [[nodiscard]] const std::vector<CString>& AdjustedCharges() const { return m_adjustedCharges; }
    // Lines were added, removed or worked out again (or such a change's outcome is unknown).
    [[nodiscard]] bool LinesChanged() const { return m_linesChanged; }

  private:
    void AnnounceBill();

    bool m_changeInFlight = false;
    bool m_lastSaveOk = false;
    bool m_linesChanged = false;
    std::vector<CString> m_adjustedCharges;
};
