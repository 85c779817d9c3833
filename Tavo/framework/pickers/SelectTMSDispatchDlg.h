#pragma once
// The dispatch-order picker of the expense claim: dispatch orders found by date, department and
// vehicle in the upper list are moved into the lower one; OK hands them to the claim.

#include "Tavo/framework/pickers/SelectOrderDlg.h"

class CSelectTMSDispatchDlg : public CSelectOrderDlg
{
  public:
    explicit CSelectTMSDispatchDlg(CWnd* pParentWnd);

    // Builds the picker; nothing is asked until the user queries.
    BOOL OnInitDialog() override;
    // The lists take their columns from their layout.
    void BuildListColumns(CControlItem* /*list*/) override {}
    int OnCommandId(int code, int id) override;
    // The query bar, the two lists with the four move buttons between them, OK and Cancel.
    void BuildUI();
    // 添加, 全部添加, 移除 and 全部移除 between the two lists, at top, as wide as their pictures.
    void PlaceMoveButtons(int top, int pictureWidth, int pictureHeight);

  protected:
    // The layout both lists show; pickers of other dispatch tables name theirs.
    CString m_listUiTable = "ui_table_rz_tms_dispatch";
};
