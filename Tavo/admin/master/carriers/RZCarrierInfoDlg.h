#pragma once
// CRZCarrierInfoDlg: one carrier: its numbers, name, bound company, type and level, contacts,
// settlement and bank data. New, or a stored carrier locked until 修改; 绑定公司 binds a stored
// carrier at once and fills an unsaved one's form for its first save.

#include "Tavo/admin/RecordEditorDlg.h"

class CRZCarrierInfoDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "RZ_CARRIER";

    explicit CRZCarrierInfoDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void BuildForm() override;
    // The company picked in the binding dialog: posted for a stored carrier, else kept in the
    // form.
    void BindCompany();

  private:
    void ShowRecord() override;
};
