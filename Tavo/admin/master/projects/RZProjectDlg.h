#pragma once
// CRZProjectDlg: " 项目信息", the project editor: the customer (chosen for a new project, shown
// read-only for a stored one), name, type, tax rate and remark.

#include "Tavo/admin/RecordEditorDlg.h"

class CRZProjectDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "RZ_PROJECT";

    explicit CRZProjectDlg(CWnd* pParentWnd = nullptr);

    // One field a row from the project columns, then 修改, 保存 and 退出.
    void BuildForm() override;

  private:
    void ShowRecord() override;
};
