#pragma once
// CRZOildCardFuelDlg: "加油记录", one refuelling: when, with which card, for which vehicle and
// driver, litres, unit price and amount, the odometer and the station. The amount follows litres
// and price while a new record is typed; card numbers are looked up as they are typed.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZOildCardFuelDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "FUEL_LIST";

    explicit CRZOildCardFuelDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnModify(int code, int id) override;

    // The card lookup for the typed card number, unless that text was the last one asked.
    void SendCardLookup();

  protected:
    DECLARE_MESSAGE_MAP()
    void OnTimer(UINT_PTR nIDEvent);

  private:
    // A preset card shows read-only; otherwise the card is chosen from the lookup.
    [[nodiscard]] bool HasPresetCard() const;
    void UpdateAmount();

    CString m_lastCardText;
    bool m_cardLookupDue = false;
};
