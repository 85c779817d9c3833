#pragma once
// CEmployeeInfoDlg " 员工信息": one staff record: personal, contact, licence, contract and
// assignment data on a three-column form; the department picked first, then one of its fleets;
// the outside company open only for expatriate staff.

#include "Tavo/admin/RecordEditorDlg.h"

class CEmployeeInfoDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "EMPLOYEE";

    explicit CEmployeeInfoDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;

    void BuildForm() override;
    // The fleets of the picked department, else of the record's; nothing without a department.
    void QueryFleets();

  private:
    void ShowRecord() override;
};
