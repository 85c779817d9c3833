#pragma once
// CRZTMSTransferBaseDlg: what the two dialogs that hand waybills to a carrier or a branch share:
// the defaults of a new transfer order, the debounced carrier-history and oil-card searches of
// timer 10, the destination station's contact data, and the carrier's companions.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/tms/OilCardTyping.h"

#include <string>

class CRZTMSTransferBaseDlg : public CRZBaseDlg
{
  public:
    static constexpr UINT kSearchTimer = 10;
    static constexpr UINT kSearchPeriodMs = 100;

    explicit CRZTMSTransferBaseDlg(CWnd* pParentWnd);
    ~CRZTMSTransferBaseDlg() override;

    BOOL OnInitDialog() override;
    // A change of an item the form does not know is ignored; others reach the order-form base.
    void OnItemModified(int code, int id) override;
    void FillItemFromReply(CAPPParamItem* rows, CControlItem* item, int flags, int offset) override;
    void FillItemFromLookup(CAPPParamItem* rows, CControlItem* item, int flags) override;

    // The chosen station's phone, mobile and address; emptied without a chosen entry.
    void FillDestStation(CControlItem* station);
    // Phones, contact and settlement type from the picked carrier entry; without a selection the
    // phones show their stored values again and the destination list is emptied.
    void OnCarrierPicked(CControlItem* carrier);
    // The destination stations that fit the chosen carrier (the batch dialog's variant).
    virtual void QueryDestStations();
    // Both station fields emptied, values and what they show.
    virtual void ClearStations();
    // Default and value: now plus the session's transit-date delta in days.
    static void SetDispatchTimeDefault(CControlItem* item);

    // The fields the record holds into the container's items of the same names; the other items
    // keep their values (defaults included).
    static void ShowRecordFields(CControlItem& container, const CRZTable& record);

    // The lists of the carrier and station combos are counted from their sending to their reply:
    // until they are in, a combo may not yet show the entry the user means (a late list empties
    // the choice made in the one before it).
    int PostRequest(int seq, const char* api, const char* tag, int flags, CAPPParamItem* params, int offset,
                    int rows) override;
    int OnReply(CAPPParamItem* reply) override;
    // FillAddressBookCombo, its query counted among the combo lists due.
    void FillComboList(const char* tag, const char* fieldName, const char* filterKey,
                       const CString& filterValue);
    [[nodiscard]] bool ComboListsDue() const { return m_comboListsDue > 0; }

    // The field of the transfer container, null when the form lacks it.
    [[nodiscard]] CControlItem* Field(const char* name) const;
    [[nodiscard]] CString FieldValue(const char* name) const;

    int m_oilCardSearchPending = 0;
    OilCardTyping m_oilCardTyping;
    int m_carrierSearchPending = 0;
    CString m_pendingSearchItem;

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    [[nodiscard]] static bool IsComboListTag(const std::string& tag);
    // The buttons follow the first list sent.
    void NoteComboListSent();
    void ApplyNewRecordDefaults();
    void SendOilCardSearch();

    int m_comboListsDue = 0;
};
