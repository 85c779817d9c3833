#pragma once
// CRZFinanceDrayageOrderStatementInfoSubDlg: the working page of the drayage statement by order:
// the header, the drayage orders as lines, the payable (prepaid, collected, receipt, monthly,
// owed, card, fuel card and increase) and receivable (goods payment, freight and increase)
// totals of a new statement, saving, printing and the caption. It lives inside the statement's
// frame, which it reaches through a stored pointer, and keeps the frame's goods tab in step with
// its lines: picked orders add their goods, orders taken off take theirs away.

#include "Tavo/finance/drayage/RZFinanceDrayageStatementBase.h"

class CRZFinanceDrayageOrderStatementDlg;

class CRZFinanceDrayageOrderStatementInfoSubDlg : public CRZFinanceDrayageStatementBase
{
  public:
    explicit CRZFinanceDrayageOrderStatementInfoSubDlg(CWnd* parent = nullptr);
    ~CRZFinanceDrayageOrderStatementInfoSubDlg() override;

    void UpdateCaption() override;
    void OnAdd(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void RemoveDeletedRows(CControlItem* list, CAPPParamItem* row) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    int OnCommandId(int code, int id) override;
    void CancelForm(int code, int id) override;

    // The frame around the page; null in the print designer.
    void SetShell(CRZFinanceDrayageOrderStatementDlg* shell) { m_shell = shell; }
    [[nodiscard]] CRZFinanceDrayageOrderStatementDlg* Shell() const { return m_shell; }

  protected:
    void BuildForm() override;
    [[nodiscard]] CString PrintTitleHead() const override;

  private:
    void AskShellForStatementGoods();

    CRZFinanceDrayageOrderStatementDlg* m_shell = nullptr;
};
