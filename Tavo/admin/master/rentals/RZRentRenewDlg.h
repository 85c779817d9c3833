#pragma once
// CRZRentRenewDlg: 续租信息, one rent payment of a rented warehouse: the warehouse and lessee as
// handed over, the period, area and amounts entered; new, or a stored one locked until 修改.

#include "Tavo/admin/RecordEditorDlg.h"

class CRZRentRenewDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "R_RENEW";
    static constexpr const char* kUITable = "ui_table_r_renew";

    explicit CRZRentRenewDlg(CWnd* pParentWnd = nullptr);

    void BuildForm() override;

  private:
    void ShowRecord() override;
};
