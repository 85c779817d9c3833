#pragma once
// CRZSupplierInfoDlg: 供应商信息, one supplier's identity, contacts and bank data; new, or a
// stored supplier locked until 修改.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZSupplierInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_SUPPLIER";

    explicit CRZSupplierInfoDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildForm();
};
