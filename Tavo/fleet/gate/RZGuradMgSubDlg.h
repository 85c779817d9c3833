#pragma once
// CRZGuradMgSubDlg: "门卫放行", the outbound warehouse orders whose vehicles wait at the gate, in
// large type and coloured by the vehicle's gate state; re-queried every 30 seconds, and a vehicle
// that may go released with 放行 after a question.

#include "Tavo/fleet/fuel/OilCardRowPainter.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZGuradMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "guard_mg_table";
    static constexpr UINT_PTR kRefreshTimer = 1;
    static constexpr UINT kRefreshPeriod = 30000;

    explicit CRZGuradMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The gate's list keeps its layout: no 调整界面 or 锁定界面.
    void AdjustLayout(ListLayoutPlan& plan) override;
    void BuildListColumns(CControlItem* list) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // 放行: the current row's vehicle, when it may go, after the question.
    void PassCurrentVehicle();

  protected:
    DECLARE_MESSAGE_MAP()
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();

  private:
    // One painter per cell set, so that each keeps its column positions.
    COilCardRowPainter m_cellPainter;
    COilCardRowPainter m_pendingPainter;
    // The rows' and captions' large type, read from the gate: 20 pt, weight 600.
    CFont m_gateFont;
};
