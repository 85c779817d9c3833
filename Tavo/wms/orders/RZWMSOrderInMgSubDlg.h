#pragma once
// CRZWMSOrderInMgSubDlg: the management list of stock-in orders (tab "入库单"): its query bar,
// default columns and action buttons, stock-in and its undoing, weight and volume recalculation,
// the warehouse-wide completion, conversion and storage-fee jobs, and the order editor.

#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

class CRZWMSOrderInMgSubDlg : public CRZWMSOrderMgSubDlg
{
  public:
    explicit CRZWMSOrderInMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSOrderInMgSubDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnLayout() override;
    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnModify(int code, int id) override;

    // The button row in the list's caption row.
    void AddActionButtons(CControlItem* list);
};
