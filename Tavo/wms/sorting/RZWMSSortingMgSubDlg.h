#pragma once
// CRZWMSSortingMgSubDlg: the management page of sorting orders (分拣管理): the paged list of the
// warehouse orders of type "sort" with its query bar, its tool bar, the buttons by the selected
// order's state, and its own done and undo-done actions; orders open in the sorting form.

#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

class CRZWMSSortingMgSubDlg : public CRZWMSOrderMgSubDlg
{
  public:
    explicit CRZWMSSortingMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSSortingMgSubDlg() override;

    void OnLayout() override;
    void UpdateButtons() override;
    void OnNew(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;

    // 完成 for the current order when it is waiting, at the time the user enters.
    void DoneSortingOrder();
    // 取消完成 for the ticked done orders, or the current one when none is ticked.
    void UndoneSortingOrders();
    // The selected row's state: "invalid", "verified" or its "wms_order_state"; empty without one.
    [[nodiscard]] CString SelectedState() const;

  private:
    CControlItem* LayoutQueryBar();
};
