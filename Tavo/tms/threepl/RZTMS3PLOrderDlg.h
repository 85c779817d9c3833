#pragma once
// CRZTMS3PLOrderDlg: a detail dialog over one 3PL project order with its paths and state field;
// it lays out no fields of its own, so it shows an empty form. Orders are entered in
// CRZTMS3PLOrderInputDlg.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMS3PLOrderDlg : public CRZBaseDlg
{
  public:
    explicit CRZTMS3PLOrderDlg(CWnd* pParentWnd);
};
