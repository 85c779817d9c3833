#pragma once
// CRZDispatchMgSubDlg: the page "派车记录" of simple dispatch orders: listed by period, state and
// closing, opened in the dispatch order form, invalidated, deleted and confirmed as arrived.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZDispatchMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "dispatch_mg_table";

    explicit CRZDispatchMgSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZDispatchMgSubDlg() override;

    // Enter and a double-click: the current order in the form.
    void OnListActivate(int code, int listId) override;
    // 新建 and F5: an empty form.
    void OnNew(int code, int id) override;

    void OpenDispatchDlg(int mode);
};
