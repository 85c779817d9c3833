#pragma once
// CRZTMSTransportMgSubDlg: 运输管理, the transports of T orders page by page under a query bar:
// created and opened in the transport editor, departed and taken back, confirmed on arrival and
// cancelled, verified, invalidated, deleted, tracked, and given expense claims from the row menu,
// where the claims a transport has are listed too.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CMenu;

class CRZTMSTransportMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT";
    static constexpr const char* kList = "transport_mg_table";
    static constexpr const char* kLayout = "ui_table_transport";
    static constexpr const char* kBarLayout = "ui_table_transport_relate_order";
    static constexpr UINT kRowMenu = 520;

    explicit CRZTMSTransportMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // F5 comes here while 新建 is there and enabled.
    void OnNew(int code, int id) override;

    // The row menu as it shows now; false without a grid window.
    bool BuildRowMenu(CMenu& menu);
    void ShowContextMenu(POINT screen);
    // The expense entry of the current row, modal; nothing without one.
    void OpenExpenseEntry();
    // The claims list over the current row's transport, modal; nothing without a stored one.
    void OpenExpenseRecords();

  protected:
    DECLARE_MESSAGE_MAP()
};
