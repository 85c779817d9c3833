#pragma once
// CSelectSMSEntryDlg: the bare picker frame of the message entries; it offers nothing yet.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectSMSEntryDlg : public CRZBaseDlg
{
  public:
    explicit CSelectSMSEntryDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd) {}
};
