#pragma once
// The upload of waybills entered offline: lists the department's local waybills in a grid and
// sends the pending ones to the service one at a time. A waybill is marked sent only once the
// service has confirmed it; a refused one keeps its row with the service's message and is not
// sent again.

#include "Tavo/framework/RZBaseDlg.h"

#include <set>
#include <string>

inline constexpr UINT kShippingOrderSyncTemplateId = CRZBaseDlg::kEmptyTemplate;

class CRZTMSShippingOrderSyncDlg : public CRZBaseDlg
{
  public:
    CRZTMSShippingOrderSyncDlg();
    ~CRZTMSShippingOrderSyncDlg() override;

    BOOL OnInitDialog() override;
    // The grid fills the dialog below its caption, under the layout and export buttons.
    void OnLayout() override;
    // The grid's columns: the listed fields as the waybill list's layout defines them.
    void BuildListColumns(CControlItem* list) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnListActivate(int /*code*/, int /*listId*/) override {}
    // Cancel and Esc close the dialog as its close button does, so the start-up goes on.
    void CancelForm(int code, int id) override;

    // Lists the waybills and, with the automatic upload on, sends the first; tells the main
    // window to go on when there is nothing to send.
    void StartUpload();
    // Sends the newest pending waybill; false when none is pending (or sending has stopped).
    bool UploadNext();

    // The listed waybills, each with "error_msg" once the service refused it; the grid shows them.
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
    void ShowRefusal(CAPPParamItem& row, const CString& message);
    [[nodiscard]] int GridRowOf(const std::string& id) const;
    void TellMainToGoOn();

    CAPPParamItem m_rows;
    // The local ids of the request on its way: only these may be marked by its reply.
    std::set<std::string> m_inFlight;
    CString m_stopText;
};
