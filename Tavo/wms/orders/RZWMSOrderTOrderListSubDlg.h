#pragma once
// CRZWMSOrderTOrderListSubDlg: the transport orders related to a warehouse order, inside its
// editor. A saved order's relations are written at once as T orders are added and removed; a new
// order's list goes with the editor's save. A row opens its T order in the T-order editor.

#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"

class CRZWMSOrderTOrderListSubDlg : public CRZWMSOrderListSubDlg
{
  public:
    explicit CRZWMSOrderTOrderListSubDlg(CWnd* pParentWnd);
    ~CRZWMSOrderTOrderListSubDlg() override;

    BOOL OnInitDialog() override;
    // A saved order's relations; a new order made from a T order shows that T order.
    void QueryForParentRecord() override;
    // The rows as "WMS_ORDER_RELATE_ORDER" items of the editor's save, numbered as shown.
    int CollectForSave(CAPPParamItem* order) override;
    void BuildListColumns(CControlItem* list) override;
    // Add and remove only while a draft or waiting order is edited.
    void UpdateButtons() override;
    // Enter or a double click opens the row's T order.
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnDeleteFinished(int code, const char* tag) override;
    void OnQueryFinished(int code, const char* tag) override;
    // Rows show the T orders as the service sends them.
    void FormatRecord(CAPPParamItem* /*row*/) override {}

    // T orders chosen in the T-order picker become rows (and relations of a saved order).
    void AddTOrders();
    // The current row's relation goes (on the service for a saved order).
    void RemoveCurrentTOrder();

  private:
    void BuildUI();
    [[nodiscard]] CString SavedOrderId() const;
    // The editor reads its order again and the change is published.
    void AfterRelationChange();
};
