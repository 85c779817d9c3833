#pragma once
// CRZWMSOrderOutMgSubDlg: the management list of stock-out orders (tab "出库单"): its query bar,
// default columns and action buttons, stock-out and its undoing, hand-over to transfer waybills,
// release of the vehicle, one-step take-off, weight and volume recalculation, the batch menu,
// the storage-fee job and the order editor.

#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

class CRZWMSOrderOutMgSubDlg : public CRZWMSOrderMgSubDlg
{
  public:
    explicit CRZWMSOrderOutMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSOrderOutMgSubDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnLayout() override;
    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnModify(int code, int id) override;

    // The button row in the list's caption row.
    void AddActionButtons(CControlItem* list);
    // The batch menu under button 1693.
    void ShowBatchMenu();
    // The batch menu as it shows for this user; false when it cannot be loaded. The pop-up to
    // track is the menu's first sub-menu.
    bool BuildBatchMenu(CMenu& menu) const;
    // Command 1382: the release of the current order's vehicle, after a question.
    void ApproveRelease();
};
