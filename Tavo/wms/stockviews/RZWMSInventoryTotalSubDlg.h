#pragma once
// CRZWMSInventoryTotalSubDlg: the stock page's "总库存" tab. Stock totals by goods, split on
// request by batch, goods sub-code and zone, with held and releasable quantities, the stock in
// the goods' own units, alarm colours, export and the settlement-stock refresh.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZWMSInventoryTotalSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "wms_total_inventory_table_view";

    explicit CRZWMSInventoryTotalSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    // "rz_query_type" from the three list options; nothing when none is ticked.
    void AddQueryType(CAPPParamItem* params) override;
    // "release_stock" = stock - held, and "descr" the stock in the goods' units.
    void FormatRecord(CAPPParamItem* row) override;
    // The alarm colours of "number" and "stock" against the goods' thresholds.
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // 刷新结算库存: the settlement stock worked out again.
    void OpenStockSnapshotRefresh();
    // A changed modification record names no totals row: the whole list is asked for again.
    void OnDataEvent(const CString& eventName, int code, CAPPParamItem* params) override;
};
