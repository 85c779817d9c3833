#pragma once
// CRZTMSTOrderCargoListDlg: "订单发货历史", the goods lines of one T order in a read-only grid,
// asked for once by the order's id.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSTOrderCargoListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER_CARGO";
    static constexpr const char* kList = "t_order_cargo_list";
    static constexpr const char* kLayout = "ui_table_rz_t_order_cargo_list";
    static constexpr int kListTop = 40;

    explicit CRZTMSTOrderCargoListDlg(CWnd* pParentWnd = nullptr);

    // The grid, then one query of 50 lines, sent only for a record with a positive order id.
    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
};
