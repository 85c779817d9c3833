#pragma once
// CRZFinanceTransferDlg: "内部转账", money moved from one account set (转出账套, booked "out")
// to another (转入账套, booked "in") in one request; the service books both sides.

#include "Tavo/finance/FinanceSaveGuard.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFinanceTransferDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_JOURNAL";

    explicit CRZFinanceTransferDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildForm();
    int OnCommandId(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void UpdateButtons() override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // The accounting item of the paying (false) or receiving (true) side from the picker; an
    // item of the other direction is refused.
    void ChooseSideItem(bool receiving);

    [[nodiscard]] bool IsSaveInFlight() const { return m_saveGuard.InFlight(); }

  private:
    CFinanceSaveGuard m_saveGuard;
    bool m_serviceRefused = false;
    // Booked, or perhaps booked (an unknown outcome): this dialog sends no second transfer.
    bool m_sent = false;
};
