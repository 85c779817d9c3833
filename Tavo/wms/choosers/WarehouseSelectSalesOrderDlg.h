#pragma once
// CWarehouseSelectSalesOrderDlg: 选择销售订单拣货, verified sales orders of a warehouse picked from
// the upper list into the lower one for picking. No page opens it yet.

#include "Tavo/framework/pickers/SelectOrderDlg.h"

#include <memory>

struct DialogOpenArgs;

class CWarehouseSelectSalesOrderDlg : public CSelectOrderDlg
{
  public:
    static constexpr const char* kSourceList = "WMS_SELECT_SALES_ORDER_LIST";
    static constexpr const char* kChosenList = "WAREHOUSE_SELECT_SALES_ORDER_DEST_LIST";

    explicit CWarehouseSelectSalesOrderDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    CRZTable* CreateRecordTable() override;

    // Two texts the picker carries unread, and the warehouse whose orders it offers.
    CString m_firstText;
    CString m_secondText;
    CString m_warehouseId;
};
