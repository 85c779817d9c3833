#pragma once
// CRZTMS3PLTransportOrderMgSubDlg (运输管理): the transports of the 3PL workspace, one per row
// without check boxes, so every command takes the current row: invalidate, delete, verify and
// unverify. The arrival buttons stay disabled: the page has no arrival paths.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZTMS3PLTransportOrderMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "transport_mg_table";

    explicit CRZTMS3PLTransportOrderMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
};
