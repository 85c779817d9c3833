#pragma once
// CRZChargeDlg: "费用信息", one receivable charge: its customer, fee, unit, quantity and rate
// (the base charge follows from them), how it is paid and the adjustment it carries.

#include "Tavo/finance/charges/FeeLineDlg.h"

class CRZChargeDlg : public CFeeLineDlg
{
  public:
    static constexpr const char* kTable = "CHARGE_LIST";

    explicit CRZChargeDlg(CWnd* pParentWnd);

    // A picked customer names the bill too, unless another name was set.
    void OnItemChanged(int code, int id) override;

  protected:
    // A new charge's customers.
    void QueryParties() override;
};
