#pragma once
// CRZOtherFeeDlg: the detail dialog of an other fee. It has no form of its own: it opens empty
// and is closed with its caption's close button.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZOtherFeeDlg : public CRZBaseDlg
{
  public:
    explicit CRZOtherFeeDlg(CWnd* pParentWnd = nullptr) : CRZBaseDlg(kEmptyTemplate, pParentWnd) {}
};
