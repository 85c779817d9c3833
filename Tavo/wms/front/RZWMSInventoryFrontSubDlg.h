#pragma once
// CRZWMSInventoryFrontSubDlg: 前置仓, the stock held at the front warehouses, one row per goods and
// batch with the goods' master data; exported, and imported from Excel sheets by users who may
// import stock.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZWMSInventoryFrontSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "wms_inventory_front_table";
    static constexpr const char* kUITable = "ui_table_wms_front_stock_with_goods";

    explicit CRZWMSInventoryFrontSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    // descr: the stock written in the goods' units, in place of the server's text.
    void FormatRecord(CAPPParamItem* row) override;
};
