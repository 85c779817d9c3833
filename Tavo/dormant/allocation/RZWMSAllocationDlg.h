#pragma once
// CRZWMSAllocationDlg (调拨单信息): the entry form of a warehouse allocation order, laid out once
// when the dialog starts: title, unit choices, the order's basic fields, the row buttons, the
// notice line, the goods grid and the bottom command bar. It handles no command of its own.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSAllocationDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSAllocationDlg(CWnd* pParentWnd);
    ~CRZWMSAllocationDlg() override;

    BOOL OnInitDialog() override;
    void BuildForm();

    // The field widths of the last build: plain and wide.
    int fieldWidth = 0;
    int wideFieldWidth = 0;
};
