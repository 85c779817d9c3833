#pragma once
// CRZAdvancedPaymentDlg: the bare detail dialog of the advance payments. It has no title, table,
// paths or fields of its own.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZAdvancedPaymentDlg final : public CRZBaseDlg
{
  public:
    explicit CRZAdvancedPaymentDlg(CWnd* pParentWnd = nullptr) : CRZBaseDlg(kEmptyTemplate, pParentWnd) {}
};
