#pragma once
// CRZCustomerBillDetailSubDlg: "费用明细", the bill's fee lines. Through it the editor attaches
// charges to the bill and removes lines; it tells the editor after each change so that the
// bill's amounts are read again, and one change goes at a time.

#include "Tavo/finance/bills/RZCustomerBillSubDlg.h"

#include <string>
#include <vector>

class CRZCustomerBillDlg;

class CRZCustomerBillDetailSubDlg : public CRZCustomerBillSubDlg
{
  public:
    static constexpr const char* kList = "RZ_CUSTOMER_BILL_ITEM";
    static constexpr const char* kInsertPath = "/api/insertCustomerBillItem";
    static constexpr const char* kDeletePath = "/api/deleteCustomerBillItem";

    explicit CRZCustomerBillDetailSubDlg(CWnd* parent = nullptr);
    ~CRZCustomerBillDetailSubDlg() override;

    // Posts the new lines; false (nothing sent) while an earlier change is on its way.
    bool PostInsertLines(CAPPParamItem* request);
    // The ticked lines, else the current one, after the framework's question.
    void DeleteLines();
    // The lines of these charges read again, one request each; the other lines stay as shown.
    void AskLinesOfCharges(const CString& billId, const std::vector<CString>& chargeIds);
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnDeleteReply(CAPPParamItem* reply) override;
    void OnDeleteFinished(int code, const char* tag) override;
    void UpdateButtons() override;
    void OnListSelChanged(int code, int listId) override;
    int CountChecked(CRZTable* record, BOOL checked) override;

    // The editor, or null once it has gone; the editor sets and clears it.
    CRZCustomerBillDlg* m_billEditor = nullptr;
    [[nodiscard]] bool IsChangeInFlight() const { return m_changeInFlight; }

  private:
    void TellEditor(bool reload, bool linesShown = false);

    bool m_changeInFlight = false;
    bool m_lastSaveUnknown = false;
    // The code of the last removal's reply, as the service sent it (empty when lost).
    std::string m_lastDeleteCode;
    bool m_lastDeleteSucceeded = false;
};
