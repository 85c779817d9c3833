#pragma once
// CDepartmentInfoDlg " 部门信息": one department (branch or outlet) of the company: its names,
// type, contacts, bank, address and region; new, or a stored one locked until 修改.

#include "Tavo/admin/RecordEditorDlg.h"

class CDepartmentInfoDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "DEPARTMENT";

    explicit CDepartmentInfoDlg(CWnd* pParentWnd = nullptr);

    void BuildForm() override;

  private:
    void ShowRecord() override;
};
