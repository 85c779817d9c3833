#pragma once
// CHandOverListDlg: "交账记录", the waybill money hand-over sheets of a period. The clerk who made a
// draft hands it over (交账) or invalidates it (作废), the receiver of a waiting sheet closes it
// (结账) after the write-off details, invalidated sheets are deleted, and a row opens its sheet.
// 交账 and 结账 go out once; one of unknown outcome re-reads the list before anything more goes.

#include "Tavo/finance/waybillmoney/HandOverRules.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

class CHandOverListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_table_hand_over_list";
    static constexpr const char* kLayout = "ui_table_hand_over";

    explicit CHandOverListDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int code, const char* tag) override;

    [[nodiscard]] bool IsBusy() const { return m_postInFlight || m_rereadPending; }

  private:
    // The sheet buttons' row, the query bar below it and the sheet list below that.
    void AddSheetButtons(int side, int top);
    void AddQueryBar(int side, int barTop, int width);
    void AddSheetList(int side, int listTop, int width, int height);
    // The current row's id when it is a positive whole number; empty otherwise.
    [[nodiscard]] CString CurrentSheetId();
    // What the current row and the user allow; the commands keep to it as the buttons do.
    [[nodiscard]] HandOverRowButtons CurrentRowButtons();
    void Submit();
    // The write-off details asked, then the close of the current sheet with them.
    void Close();

    bool m_postInFlight = false;
    bool m_replyKnown = false;
    bool m_rereadPending = false;
};
