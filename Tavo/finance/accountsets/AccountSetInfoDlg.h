#pragma once
// CAccountSetInfoDlg: "帐套信息", one account set: number, name, start date, the opening
// balance (typed once, for a new set) and the balance the service keeps, and whether it is
// stopped.

#include "Tavo/finance/FinanceSaveGuard.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

class CAccountSetInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_ACCOUNT_SET";
    static constexpr const char* kReadBackTag = "account_set_read_back";

    explicit CAccountSetInfoDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The form of the set inside the side margins, and the bottom buttons of the mode.
    void BuildForm();
    void OnItemModified(int code, int id) override;
    void UpdateButtons() override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    // The read-back reply; every other one goes to the framework.
    void OnQueryData(CAPPParamItem* reply) override;

    [[nodiscard]] bool IsSaveInFlight() const { return m_saveGuard.InFlight(); }

  private:
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
    // After a save whose outcome is unknown: the set as the service keeps it, by id or, for a
    // new set, by its number.
    void ReadBack();

    CFinanceSaveGuard m_saveGuard;
    bool m_readBackPending = false;
    bool m_serviceRefused = false;
};
