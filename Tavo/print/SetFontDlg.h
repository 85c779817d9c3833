#pragma once
// CSetFontDlg "字体参数设置": a font face, size and weight for the designer's caption or value
// font. After OK the record holds "font_name" (UTF-8), "font_size" and "font_weight" as shown.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSetFontDlg : public CRZBaseDlg
{
  public:
    explicit CSetFontDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;
};
