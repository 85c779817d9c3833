#pragma once
// CWriteOffFormDlg: what the small write-off forms share, the statement's
// (CRZFinanceVerificationStatementDlg) and the document's (CRZFinanceVerificationDlg): one save
// at a time whose outcome they keep, the re-read owed after a lost answer, and the advance a
// payment type offers.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CWriteOffFormDlg : public CRZBaseDlg
{
  public:
    static constexpr UINT kTemplate = 209;

    explicit CWriteOffFormDlg(CWnd* pParentWnd) : CRZBaseDlg(kTemplate, pParentWnd) {}

    // The payment type asks for the advances it offers; the advance chosen is kept.
    void OnItemChanged(int code, int id) override;
    // The form's own save goes at most once at a time: while one is on its way another is kept
    // back, and only one that went out waits for its answer (one sent nowhere, for want of a
    // path or a client, leaves the form to another try).
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;

    [[nodiscard]] bool IsSaveInFlight() const { return m_saveInFlight; }
    [[nodiscard]] bool HasSaved() const { return m_saved; }
    [[nodiscard]] bool IsRereadPending() const { return m_rereadPending; }

  protected:
    bool m_saveInFlight = false;
    // Only a reply whose code is "0" is a success: a malformed one carries no code at all.
    bool m_lastSaveOk = false;
    bool m_saved = false;
    bool m_rereadPending = false;
};
