#pragma once
// CWarehouseModifyStockDlg: "修改库存", a stock count of one stock row: the counted pallet,
// batch, package and loose counts or total stock, a remark, the count time and the operator,
// posted as one stock modification record (warehouse stock, or the purchase-sales-stock
// variant). A successful save closes it with OK.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CWarehouseModifyStockDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kLayout = "ui_table_wms_goods_stock_modify_list";

    explicit CWarehouseModifyStockDlg(CWnd* pParentWnd);
    ~CWarehouseModifyStockDlg() override;

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void OnItemModified(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int /*code*/, const char* /*tag*/) override {}

    void BuildLayout();
    // new_stock from the package and loose counts by the row's stock meter; empty for another
    // meter, unchanged (and told) for counts out of range.
    void RecalcNewStock();

    // 0 the warehouse stock, nonzero the purchase-sales-stock variant; set before the window.
    int m_pss = 0;

  private:
    [[nodiscard]] bool PackageBulk() const;
};
