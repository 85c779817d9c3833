#pragma once
// CRZSupplierInfoDlg: 供应商信息, one supplier's identity, contacts and bank data; new, or a
// stored supplier locked until 修改.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZSupplierInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_SUPPLIER";

    explicit CRZSupplierInfoDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildForm();
};
