#pragma once
// CFeeSetupEditorDlg: the base of the fee set-up editors. A save goes out once: 保存 is off while
// it is in flight, and after a reply that does not say what became of it (a time-out, a cut or
// unreadable reply) it stays off, so the same record is not sent a second time. A refusal by the
// service may be put right and saved again.

#include "Tavo/finance/FinanceSaveGuard.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

class CFeeSetupEditorDlg : public CRZBaseDlg
{
  public:
    explicit CFeeSetupEditorDlg(CWnd* pParentWnd);

    void UpdateButtons() override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    [[nodiscard]] bool IsSaveInFlight() const { return m_saveGuard.InFlight(); }
    [[nodiscard]] bool IsOutcomeUnknown() const { return m_outcomeUnknown; }

  private:
    CFinanceSaveGuard m_saveGuard;
    bool m_outcomeUnknown = false;
    bool m_answered = false;
};
