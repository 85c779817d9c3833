#pragma once
// CRZSelectBillDesignTypeDlg "选择单据类型": one large button per document kind, screen layout or
// label the user may design; the clicked one's key and caption are the choice. The record holds
// them too ("code" and "name"), for openers that read it through the dialog seam.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZSelectBillDesignTypeDlg : public CRZBaseDlg
{
  public:
    explicit CRZSelectBillDesignTypeDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    // Places one button per kind the user may design, by group; grows the dialog downward.
    void BuildButtons();

    CString m_chosenKey;
    CString m_chosenCaption;
};
