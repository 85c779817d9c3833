#pragma once
// CRZSupplierInfoDlg: 供应商信息, one supplier's identity, contacts and bank data; new, or a
// stored supplier locked until 修改.

#include "Tavo/admin/RecordEditorDlg.h"

class CRZSupplierInfoDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "RZ_SUPPLIER";

    explicit CRZSupplierInfoDlg(CWnd* pParentWnd = nullptr);

    void BuildForm() override;

  private:
    void ShowRecord() override;
};
