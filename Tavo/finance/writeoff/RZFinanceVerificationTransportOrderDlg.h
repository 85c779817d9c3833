#pragma once
// CRZFinanceVerificationTransportOrderDlg: the write-off form of one truck transport order. The
// form of every document table serves it unchanged.

#include "Tavo/finance/writeoff/RZFinanceVerificationDlg.h"

class CRZFinanceVerificationTransportOrderDlg final : public CRZFinanceVerificationDlg
{
  public:
    using CRZFinanceVerificationDlg::CRZFinanceVerificationDlg;
};
