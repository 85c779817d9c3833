#pragma once
// CEquipmentUsedListDlg: "运单设备信息", the special equipment one waybill carries, with the
// dispatch order, driver and vehicle of each piece. Opened from a waybill row's equipment count.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CEquipmentUsedListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "s_order_r_eq_list";
    static constexpr const char* kTable = "RZ_SHIPPING_ORDER_R_EQUIPMENT";
    static constexpr const char* kUiTable = "ui_s_order_r_eq";

    // Registered with the opener's arguments: its "shipping_order_id" goes into the record.
    explicit CEquipmentUsedListDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void UpdateButtons() override {}
    // The list and 确定.
    void BuildForm();
};
