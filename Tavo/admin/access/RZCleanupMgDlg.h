#pragma once
// CRZCleanupMgDlg: 清除操作管理, the requests to clear a customer's stock or goods, each deleted
// while it waits ("E") or restored once done ("D").

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZCleanupMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_table_cleanup_list";

    explicit CRZCleanupMgDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    // Enter opens nothing: a request has no editor.
    void OnListActivate(int /*code*/, int /*listId*/) override {}
    int OnCommandId(int code, int id) override;

  private:
    // The current request to the path when it is in the state and the user agrees.
    void PostCurrent(const char* state, const char* question, const char* path);
};
