#pragma once
// CRZSuperDataMgSubDlg: 基础数据, the company's entries of the code lists: an entry's
// description changed in the entry editor, entries started and stopped.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZSuperDataMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "super_data_mg_table";
    static constexpr const char* kUITable = "ui_super_data";

    explicit CRZSuperDataMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    // 修改 opens the current entry ready for editing.
    void OnModify(int code, int id) override;

    // Mode 2 the current entry unlocked, 3 to look at; without a current row, an empty editor.
    void OpenSuperDataDlg(int mode);
};
