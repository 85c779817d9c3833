#pragma once
// CRZTMSTOrderIncomeDlg: "订单收入", the modal editor of the charged fees of one T order. The
// order's header is shown read-only above its fee fields, which 修改 unlocks and 保存 sends as
// a fee-only update; the total is the sum of the order's fee components.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSTOrderIncomeDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER";
    static constexpr const char* kLayout = "ui_table_rz_t_order";

    explicit CRZTMSTOrderIncomeDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The form: the hidden ids, three header rows and nine rows of fees.
    void BuildLayout();
};
