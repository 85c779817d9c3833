#pragma once
// CRZOrderIFMgSubDlg "订单接口": the customers' order interfaces, filtered by customer and state,
// opened in the interface dialog, deleted, enabled, disabled, and their appkeys reset by the
// service.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZOrderIFMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "order_if_mg_table";

    explicit CRZOrderIFMgSubDlg(CWnd* pParentWnd = nullptr);

    // Enter in the grid: the current row in the interface dialog, as 修改 does.
    void OnListActivate(int code, int listId) override;
    // The framework's new-record command: an empty interface dialog, open for input.
    void OnNew(int code, int id) override;
    int OnCommandId(int code, int id) override;
    // The list's top follows the font: the query row with its gap, and the caption row, each at
    // least the font's line height and 4 px.
    void AdjustLayout(ListLayoutPlan& plan) override;

    // The ticked rows (else the current one) to the key reset, after the question.
    void ResetAppKeys();
    // Mode 1 a new interface, any other mode the current row's; modal.
    void OpenOrderIFDlg(int mode);
};
