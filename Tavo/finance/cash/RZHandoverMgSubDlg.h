#pragma once
// CRZHandoverMgSubDlg: "收款交接单", the cash hand-over sheets filtered by making date, submitter,
// state and branch; the current sheet is submitted, taken back, closed with the write-off
// information, invalidated or (invalidated) deleted; a row opens its sheet. Each action goes out
// once: while it is in flight, or until the list was read again after a reply that says nothing,
// no other is sent.

#include "Tavo/finance/cash/CashListPage.h"
#include "Tavo/framework/dialog/Commands.h"

class CRZHandoverMgSubDlg : public CCashListPage
{
  public:
    static constexpr const char* kList = "ui_table_handover_list_mg";

    explicit CRZHandoverMgSubDlg(CWnd* pParentWnd = nullptr);

    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int code, const char* tag) override;

    // 提交 of a draft sheet and 撤回 of a waiting one.
    void HandOver();
    void TakeBack();
    // 提交 and 撤回 of the current sheet in the state they start from.
    void PostSheetAction(const char* api, const char* fromState);
    // 结账: the write-off information, then the close request for the current sheet.
    void CloseCurrent();

    [[nodiscard]] bool IsPostInFlight() const { return m_postInFlight; }
    [[nodiscard]] bool IsOutcomeUnknown() const { return m_outcomeUnknown; }

  private:
    // The current row's id when it is a positive integer; empty otherwise.
    [[nodiscard]] CString CurrentSheetId() const;

    bool m_postInFlight = false;
    bool m_outcomeUnknown = false;
    bool m_answered = false;
};
