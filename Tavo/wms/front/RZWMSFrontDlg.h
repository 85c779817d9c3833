#pragma once
// CRZWMSFrontDlg: 前置仓信息, one front warehouse: code and name (both required), address, remark,
// map coordinates (text, as typed) and the person in charge, in the login's department.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSFrontDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSFrontDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildForm();
};
