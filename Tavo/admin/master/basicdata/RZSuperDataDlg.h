#pragma once
// CRZSuperDataDlg: 基础数据信息, one entry of a code list: its type and name shown, its
// description changed.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZSuperDataDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "SUPER_DATA";

    explicit CRZSuperDataDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildForm();
};
