#pragma once
// The upload of waybills entered offline: lists the department's local waybills in a grid and
// sends the pending ones to the service one at a time. Each waybill goes to the service once:
// it is marked "outcome unknown" in tavo.db before its request leaves, settled only by the
// service's answer, and a marked waybill is looked up by its number before it could go again.
// A refused waybill, or one held back for review, keeps its row and its message until the user
// sends it again as it is, or opens it, completes it and saves it: then it goes at once.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/WaybillOnService.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/tms/waybills/WaybillUploadLedger.h"

struct DialogOpenArgs;

#include <memory>
#include <set>
#include <string>

class CRZTMSShippingOrderSyncDlg : public CRZBaseDlg
{
  public:
    // The header button that sends the ticked waybills again and resumes a stopped upload.

    CRZTMSShippingOrderSyncDlg();
    ~CRZTMSShippingOrderSyncDlg() override;
    // The dialog-factory creator: the opener's mode 1 turns the automatic upload on.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // Lists the waybills and, when opened for the automatic upload, starts sending.
    BOOL OnInitDialog() override;
    // The grid fills the dialog below its caption, under the layout, export and resend buttons.
    void OnLayout() override;
    // The grid's columns: the listed fields as the waybill list's layout defines them.
    void BuildListColumns(CControlItem* list) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnQueryReply(CAPPParamItem* reply) override;
    int OnCommandId(int code, int id) override;
    // A double click (or Enter) on a held or refused waybill opens it in the waybill editor, read
    // from the local store; saved there, it goes with the upload at once.
    void OnListActivate(int code, int listId) override;
    // Cancel and Esc close the dialog as its close button does, so the start-up goes on.
    void CancelForm(int code, int id) override;

    // Lists the waybills and, with the automatic upload on, sends the first; tells the main
    // window to go on when there is nothing to send.
    void StartUpload();
    // Settles the next marked waybill by asking the service for its number, else sends the
    // newest pending one; false when it sent nothing (nothing to do, stopped or waiting).
    bool UploadNext();
    // The user's "send again": the ticked refused waybills, and ticked ones of unknown outcome
    // that have no number, go again; a stopped upload resumes.
    void ResendChecked();

    // Why sending stopped before the list was done; empty while it goes on.
    [[nodiscard]] const CString& GetStopText() const { return m_stopText; }
    // A request is on its way (an upload or the look-up of a marked waybill).
    [[nodiscard]] bool IsWaiting() const { return !m_inFlight.empty() || !m_checking.empty(); }

    int m_autoUpload = 0;

  protected:
    void OnClose();
    DECLARE_MESSAGE_MAP()

  private:
    void LoadRows();
    void OpenHeldWaybill(const std::string& id);
    [[nodiscard]] bool SendWaybill(const std::string& id);
    [[nodiscard]] bool CheckMarkedWaybill(const std::string& id, CAPPParamItem& row);
    void OnUploadReply(CAPPParamItem* reply);
    void OnNumberReply(CAPPParamItem* reply);
    // Ends the chain with the message; the marks stay, the resend button takes it up again.
    void Stop(const CString& text);
    void GoOn();
    // Opens the waybill asked for while an answer was out, once none is; true when it was due.
    bool OpenAskedWaybillWhenFree();
    void RemoveRow(const std::string& id);
    void ShowRowMessage(const std::string& id, const CString& text);
    [[nodiscard]] int GridRowOf(const std::string& id) const;
    void TellMainToGoOn();

    CWaybillUploadLedger m_ledger;
    bool m_ledgerOpen = false;
    // The local ids of the upload on its way: only these may be settled by its reply.
    std::set<std::string> m_inFlight;
    // The marked waybill whose number the service is asked for, with what identifies it.
    std::string m_checking;
    WaybillSent m_checkingSent;
    // Marked waybills without a number: the user decides whether they go again.
    std::set<std::string> m_waitingForUser;
    // The held waybill the user opened while an answer was still out: it opens once that
    // answer is handled, before anything else goes.
    std::string m_openWhenAnswered;
    CString m_stopText;
};
