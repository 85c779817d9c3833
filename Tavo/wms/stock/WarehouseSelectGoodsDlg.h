#pragma once
// CWarehouseSelectGoodsDlg: the base of the warehouse goods pickers, a two-list picker whose
// opener hands over the customer, warehouse or supplier to pick for. It adds the goods editor
// behind "添加商品" (1448) and keeps a row's package split in step with an edited quantity.

#include "Tavo/framework/forms/SelectOrderDlg.h"

#include <vector>

class CWarehouseSelectGoodsDlg : public CSelectOrderDlg
{
  public:
    explicit CWarehouseSelectGoodsDlg(CWnd* pParentWnd);
    ~CWarehouseSelectGoodsDlg() override;

    // 1448 opens the goods editor and queries the goods again; every command then goes on to
    // the two-list picker.
    int OnCommandId(int code, int id) override;
    // An edited quantity splits into packages; edited packages give the quantity.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    // Sends the goods query again; nothing in the base.
    virtual void QueryGoods() {}
    // The picked records in the order of picking; the caller owns them afterwards.
    [[nodiscard]] std::vector<CRZTable*> TakeSelectedRecords();

    // What the opener picks for (UTF-8), set before the modal loop.
    CString customerId;
    CString customerName;
    CString warehouseId;
    CString supplierId;
    CString supplierName;
    // The purpose, which chooses the notice line.
    int forPurchaseOrder = 0;
    int forSalesOrder = 0;
    int forStorageStatement = 0;
};
