#pragma once
// CRZTMSShippingOrderGoodsInfoDlg "货物信息": one goods master record of a customer, its names,
// package and the upstream and downstream measures, each entered and sent as typed.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSShippingOrderGoodsInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_SHIPPING_ORDER_GOODS";
    static constexpr const char* kLayout = "ui_table_rz_shipping_order_goods";

    explicit CRZTMSShippingOrderGoodsInfoDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The twelve rows of the form in three columns, the unit notes and the bottom buttons.
    void BuildForm();

    // The value width of one column for a dialog of that width.
    [[nodiscard]] static int ColumnValueWidth(int dialogWidth);
};
