#pragma once
// CRZTMSDamagedMgSubDlg: the page "货损记录" of the branch's cargo damage records. The user
// verifies, invalidates and deletes them and carries each verified record through the repair,
// return to the factory or claim chosen at registration, each with its undo. The entry and
// processing dialogs belong to later subsystems and open through the dialog seam.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CMenu;

class CRZTMSDamagedMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "rz_damaged_mg_table";
    static constexpr UINT kContextMenu = 503;

    explicit CRZTMSDamagedMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    // Enter in the grid: the current record in the entry dialog, to look at.
    void OnListActivate(int code, int id) override;
    void ShowContextMenu(int x, int y) override;

    // The row menu as it shows; false when it cannot be loaded. Its first sub-menu is tracked.
    bool BuildContextMenu(CMenu& menu);
    // The processing dialog of the current record: 1 repair, 2 return to the factory, 3 claim.
    void OpenProcessDialog(int mode);

    // The state the buttons go by: "invalid" for an invalidated record, else its damaged_state.
    [[nodiscard]] static CString ShownState(const CRZTable& record);

  private:
    // Posts the valid rows in the state (and with the processing, when given) after the question;
    // tells the user when none of the rows it would take admits the step.
    void PostDamagedRows(const char* path, const char* state, const char* process, const char* action);

    bool m_queryTypeMarked = false;
};
