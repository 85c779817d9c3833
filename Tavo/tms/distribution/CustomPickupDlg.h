#pragma once
// CCustomPickupDlg "客户自提": a customer collecting an arrived waybill of the distribution centre
// at the counter: the waybill shown, the signer, signed copies and amounts collected taken, and
// the pickup posted. Opened without take mode, or in cancel mode, it only shows the pickup.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

class CAPPParamItem;
struct DialogOpenArgs;

class CCustomPickupDlg : public CRZBaseDlg
{
  public:
    static constexpr UINT kReceiverTimer = 10;
    // What an opener asks: mode kTakeMode takes a pickup; the option kCancelOption cancels one.
    static constexpr int kTakeMode = 1;
    static constexpr unsigned kCancelOption = 0x1;

    explicit CCustomPickupDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The waybill row, the signing, collection and operator groups, and the bottom buttons.
    void BuildLayout();
    // The form's measures and its groups: the waybill's rows, the signing and the payment.
    struct PickupForm;
    CControlItem* PlacePickupField(const PickupForm& layout, const char* name, const char* caption,
                                   const char* kind, const char* valueKind, int labelLeft, int labelRight,
                                   int fieldRight, int y, bool editable);
    void AddPickupWaybillRows(const PickupForm& layout);
    void AddPickupSigning(const PickupForm& layout);
    void AddPickupPayment(const PickupForm& layout);
    // The department's receivers into the signer list.
    void QueryReceivers();
    void OnItemModified(int code, int id) override;
    // A receiver picked from the list brings its ID number.
    void OnItemChanged(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    // 保存 exactly while an item is modified.
    void UpdateButtons() override;
    // Esc (the cancel command) leaves the dialog open.
    int OnCommandId(int code, int id) override;

    // A waybill entered offline ("LOCAL_SHIPPING_ORDER") shows its record's state in the form's
    // state item; any other record changes nothing.
    void ShowLocalOrderState();
    // The form's values (as shown when live, else as stored) into target; in cancel mode its
    // node also carries the state of the offline waybill's state item. The form then counts as
    // unchanged: marks reset, buttons updated.
    void CollectPickupParams(CAPPParamItem* target, BOOL live);

    // Taking a pickup: edit mode and not cancel mode. Cancelling has no path of its own, so a
    // cancel opens the pickup to be looked at only.
    [[nodiscard]] bool IsTaking() const { return m_editModify != 0 && !m_cancelMode; }

    bool m_cancelMode = false;
    bool m_receiverLookupPending = false;
    CString m_lastReceiverText;

  protected:
    // Timer 10: a receiver lookup when the typed signer changed since the last one.
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()
};
