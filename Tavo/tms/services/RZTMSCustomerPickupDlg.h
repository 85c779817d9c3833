#pragma once
// CRZTMSCustomerPickupDlg: "客户自提", the consignee collecting a waybill's goods at the station and
// signing for them, with the collect-on-delivery freight and goods payment received. Take mode
// records the pickup; view mode shows a recorded one and posts nothing, so a pickup is never
// booked twice.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSCustomerPickupDlg : public CRZBaseDlg
{
  public:
    static constexpr UINT kLookupTimer = 10;

    explicit CRZTMSCustomerPickupDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    // A receiver picked from the signer list brings the ID number; nothing else is handled.
    void OnItemChanged(int code, int id) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;

    void BuildForm();
    // The branch's receivers into the signer list.
    void QueryReceivers();

    [[nodiscard]] bool IsTakeMode() const { return m_editNew != 0; }
};
