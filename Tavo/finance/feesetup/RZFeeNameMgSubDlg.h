#pragma once
// CRZFeeNameMgSubDlg: "费用维护", the company's fee names by type, group and state; fee names are
// added and opened in their editor, enabled, disabled, deleted once disabled and exported.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZFeeNameMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_table_fee_name_mg";
    static constexpr const char* kLayout = "ui_fee_name";

    explicit CRZFeeNameMgSubDlg(CWnd* pParentWnd);

    // F5 comes here while 新建 is there and enabled.
    void OnNew(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    // Only disabled fee names go, whatever else is ticked.
    void DeleteRecord(int code, int id) override;
    // 新建: the editor over a new fee name.
    void NewFeeName();
    // Mode 1 a new fee name, any other mode the list's current row.
    void OpenFeeNameEditor(int mode);
};
