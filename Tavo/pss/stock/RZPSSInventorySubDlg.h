#pragma once
// CRZPSSInventorySubDlg: the stock page's "总库存" tab of the purchase-sales-stock ledger. The
// stock totals by goods (or by goods and batch with 按批号列, remembered on this machine), with
// the released quantity of each row and the goods' alarm levels marked on the number and stock
// cells. Read-only; no location or pallet columns, whatever layout the user saved.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZPSSInventorySubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "pss_inventory_table";
    static constexpr const char* kLayout = "ui_table_pss_goods_stock_with_goods";

    explicit CRZPSSInventorySubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    void OnColumnsBuilt() override;
    // rz_query_type "batch" while 按批号列 is ticked, else nothing.
    void AddQueryType(CAPPParamItem* params) override;
    // release_stock = stock - hold_stock, and "descr" in the goods' units.
    void FormatRecord(CAPPParamItem* row) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    void AddBatchCheck(CControlItem* list);

  private:
    // Takes the location and pallet columns out of the list and its grid.
    void DropPlaceColumns();
};
