#pragma once
// CInvoiceBookingDlg: the base of the invoice and charge editors whose save books money. A save
// goes out once: 保存 is off while it is in flight. When the reply does not say what became of
// it (a time-out, a cut or unreadable reply) a stored record is read again before 保存 comes
// back, and a new one is never sent a second time from this dialog: the list shows whether it
// was booked. A refusal by the service may be put right and saved again.

#include "Tavo/finance/FinanceSaveGuard.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

class CInvoiceBookingDlg : public CRZBaseDlg
{
  public:
    explicit CInvoiceBookingDlg(CWnd* pParentWnd);

    void UpdateButtons() override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int code, const char* tag) override;

    [[nodiscard]] bool IsSaveInFlight() const { return m_saveGuard.InFlight(); }
    [[nodiscard]] bool IsOutcomeUnknown() const { return m_outcomeUnknown; }

  protected:
    // The query type the record is read again with.
    CString m_reloadQueryType;

  private:
    CFinanceSaveGuard m_saveGuard;
    bool m_outcomeUnknown = false;
    bool m_answered = false;
    bool m_rereading = false;
};
