#pragma once
// CWarehouseGoodsLocationStockListSubDlg: the stock rows of one storage location as cards:
// goods number, customer, name, spec, model, location, stock, batch and origin.

#include "Tavo/controls/TableView.h"

class CWarehouseGoodsLocationStockListSubDlg : public CTableView
{
  public:
    static constexpr int kBandHeight = 140;

    CWarehouseGoodsLocationStockListSubDlg();
    // Builds the nine fields of a card into the row template.
    void BuildForm();
};
