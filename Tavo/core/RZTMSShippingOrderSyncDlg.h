#pragma once
// The upload of waybills entered offline: lists the department's local waybills and sends the
// pending ones to the service one at a time. A waybill is marked sent only once the service has
// confirmed it; a refused one keeps its row with the service's message and is not sent again.

#include "Tavo/framework/MyDialog.h"

#include <set>
#include <string>

inline constexpr UINT kShippingOrderSyncTemplateId = 209;

class CRZTMSShippingOrderSyncDlg : public CMyDialog
{
  public:
    CRZTMSShippingOrderSyncDlg();
    ~CRZTMSShippingOrderSyncDlg() override;

    BOOL OnInitDialog() override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnListActivate(int /*code*/, int /*listId*/) override {}

    // Lists the waybills and, with the automatic upload on, sends the first; tells the main
    // window to go on when there is nothing to send.
    void StartUpload();
    // Sends the newest pending waybill; false when none is pending (or sending has stopped).
    bool UploadNext();

    // The listed waybills, each with "error_msg" once the service refused it.
    [[nodiscard]] const CAPPParamItem& GetRows() const { return m_rows; }
    // Why sending stopped before the list was done; empty while it goes on.
    [[nodiscard]] const CString& GetStopText() const { return m_stopText; }

    int m_autoUpload = 0;

  protected:
    void OnClose();
    DECLARE_MESSAGE_MAP()

  private:
    void LoadRows();
    void RemoveRow(const std::string& id);
    void TellMainToGoOn();

    CAPPParamItem m_rows;
    // The local ids of the request on its way: only these may be marked by its reply.
    std::set<std::string> m_inFlight;
    CString m_stopText;
};
