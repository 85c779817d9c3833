#pragma once
// CFinanceJournalDlg: "日记账凭证", one journal voucher laid out like the printed voucher: the
// account set it is booked into, the accounting item and direction, counterpart, dates, amount
// and payment, bill data and abstract; a voucher drawing on an advance payment picks it here.

#include "Tavo/finance/FinanceSaveGuard.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

class CFinanceJournalDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_JOURNAL";
    static constexpr const char* kAccountingItemWithCard = "640116";
    // The local setting that remembers the account set last chosen on a voucher.
    static constexpr const char* kRememberedSet = "current_account_set";

    explicit CFinanceJournalDlg(CWnd* pParentWnd);

    // The voucher form on its 2100 x 1300 design area: the dialog's (print false, added to the
    // dialog) or the print layout (print true, returned to the caller, who owns it).
    CControlItem* BuildForm(bool print);
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    void AddButtonRow();

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void UpdateButtons() override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // Warns (and only warns) when the amount is above the chosen advance's rest.
    void CheckAdvanceAmount();
    // The counterpart's open advances, while the payment type is "advanced".
    void QueryAdvances();
    // 新建: an empty voucher in the remembered account set.
    void StartNewVoucher();

    [[nodiscard]] bool IsSaveInFlight() const { return m_saveGuard.InFlight(); }

  private:
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
    void ChooseAccountingItem();
    // 油卡卡号 shows for the fuel-card item only; query: load the master cards too.
    void ShowOilCardFor(bool query);
    void TakeAccountSetChoice();
    // No advance is drawn on any more: the 预付款 list empties and debit_id is "0".
    void DropAdvance();
    void QueryAccountSetChoices();

    CFinanceSaveGuard m_saveGuard;
    bool m_serviceRefused = false;
    // The last save's outcome is unknown: nothing is sent until the voucher was read again (a
    // stored voucher) or a new one started.
    bool m_outcomeUnknown = false;
    // The master fuel cards are listed for the item shown now.
    bool m_cardsListed = false;
};
