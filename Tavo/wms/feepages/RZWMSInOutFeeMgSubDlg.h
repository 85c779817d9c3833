#pragma once
// CRZWMSInOutFeeMgSubDlg: 进出库费, the fees of the warehouse's stock-in and stock-out orders by
// settlement period, customer and warehouse, checked and written off. Charged per order, the page
// offers the write-off actions; charged per goods line, it shows the goods and offers none.

#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"

class CRZWMSInOutFeeMgSubDlg : public CRZFinanceVerificationSubDlg
{
  public:
    static constexpr const char* kList = "ui_table_warehouse_in_out_fee";
    static constexpr const char* kUITable = "ui_table_wms_order_fee_list";

    explicit CRZWMSInOutFeeMgSubDlg(CWnd* pParentWnd = nullptr);

    // The export button's menu: without the detail export when charged per goods line.
    [[nodiscard]] UINT ExportMenuId() const override;
    void OnLayout() override;
    void MarkMainList(CControlItem& list) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    // The fees are charged per goods line (in_out_fee_charge_type "goods").
    [[nodiscard]] static bool ChargedByGoods();
};
