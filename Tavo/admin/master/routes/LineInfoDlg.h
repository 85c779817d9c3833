#pragma once
// CLineInfoDlg: "专线信息", one dedicated line of the company: origin and destination, distance and
// contact data. A new line opens for editing; a stored one is read again and opens read-only
// until 修改.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CLineInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "LINE";

    explicit CLineInfoDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildForm();
};
