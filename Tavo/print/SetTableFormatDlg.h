#pragma once
// CSetTableFormatDlg "表格边线设置": the six border switches of a table element, each one bit of
// the element's fmt word; the element changes only on OK.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSetTableFormatDlg : public CRZBaseDlg
{
  public:
    explicit CSetTableFormatDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;

    // The table element; not owned, set before DoModal.
    CControlItem* m_element = nullptr;
};
