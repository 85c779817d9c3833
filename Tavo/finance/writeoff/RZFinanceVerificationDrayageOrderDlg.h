#pragma once
// CRZFinanceVerificationDrayageOrderDlg: the write-off form of one drayage order. The form of every
// document table serves it unchanged.

#include "Tavo/finance/writeoff/RZFinanceVerificationDlg.h"

class CRZFinanceVerificationDrayageOrderDlg final : public CRZFinanceVerificationDlg
{
  public:
    using CRZFinanceVerificationDlg::CRZFinanceVerificationDlg;
};
