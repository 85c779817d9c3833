#pragma once
// CWarehouseSelectGoodsForInDlg: the customer-goods picker (客户商品挑选). It lists the goods
// records of one customer (or, in purchase-sales-stock mode, of one supplier) in the upper
// list; the goods the user moves into the lower list are the result after OK.

#include "Tavo/wms/stock/WarehouseSelectGoodsDlg.h"

class CWarehouseSelectGoodsForInDlg : public CWarehouseSelectGoodsDlg
{
  public:
    explicit CWarehouseSelectGoodsForInDlg(CWnd* pParentWnd);

    // "rz_query_type": "stock" for a stock-out order under the stock limit, else "select".
    void AddQueryType(CAPPParamItem* params) override;
    // The lists take their columns from their layout.
    void BuildListColumns(CControlItem* /*list*/) override {}
    int CollectQueryParams(CAPPParamItem* params) override;
    void QueryGoods() override;

    // Purchase-sales-stock mode: the supplier's goods.
    int pssMode = 0;

  private:
    [[nodiscard]] std::optional<GoodsPickerRow> PickerRow() const override;
    // The customer (or supplier) filters of both queries, in the service's order.
    void AddPartyFilters(CAPPParamItem& params) const;
};
