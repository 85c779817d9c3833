#pragma once
// CRZTMSTransportOrderGoodsMgSubDlg: the list of waybills loaded on truck transport orders
// (运输明细). Waybills are taken off their truck back to the warehouse (删除), their collect and
// collection amounts written off, settled and reopened from the row menu, cargo damage entered
// and viewed, and a row's transport order opened with Enter.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CMenu;

class CRZTMSTransportOrderGoodsMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "transport_order_goods__mg_table";
    static constexpr UINT kRowMenu = 492;

    explicit CRZTMSTransportOrderGoodsMgSubDlg(CWnd* pParentWnd = nullptr);

    void SetupEditableColumns(CControlItem* list) override;
    void UpdateButtons() override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;

    // The row menu as it shows for the current row; false without one.
    bool BuildRowMenu(CMenu& menu);
    // 删除: the ticked waybills (else the current one) back from their truck to the warehouse.
    void ReturnToWarehouse();
    // 拒收: the working rows with the remark asked for.
    void RejectRows();

  protected:
    DECLARE_MESSAGE_MAP()
};
