#pragma once
// CRZLineDlg: 线路信息, the route editor: number, name and remark.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZLineDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_LINE";

    explicit CRZLineDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildForm();
};
