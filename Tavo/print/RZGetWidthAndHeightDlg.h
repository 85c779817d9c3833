#pragma once
// CRZGetWidthAndHeightDlg "输入宽度和高度": a new width and height for a template, returned as
// typed; the caller decides what they mean.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZGetWidthAndHeightDlg : public CRZBaseDlg
{
  public:
    explicit CRZGetWidthAndHeightDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;

    CString m_width;
    CString m_height;
};
