#pragma once
// CAccountSetMgDlg: "帐套管理", the branch's account sets in one grid: new sets entered, sets
// opened in the editor, started and stopped, deleted once stopped, their balances worked out
// again by the service, and their users assigned or listed. It hands no choice back.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CAccountSetMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_table_account_set_list";

    explicit CAccountSetMgDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The buttons the user holds the right to, and the grid under them.
    void BuildLayout();
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    void OnDataEvent(const CString& eventName, int code, CAPPParamItem* params) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // The editor of the current row's set, or of a new set (row null).
    void OpenAccountSetEditor(const CRZTable* row);
    // 启用, 停用, 刷新余额 and 删除: the current row's id to the path, after the question.
    void PostCurrentSet(int command);
    // 分配权限: the accounts chosen in the picker, each given the current row's set.
    void AssignUsers();
    // 账套权限: the users of the current row's set.
    void OpenUserAccountSets();

  private:
    void PaintRefreshButton();

    // A command of this dialog is on its way: nothing more goes until its reply is in.
    bool m_postInFlight = false;
};
