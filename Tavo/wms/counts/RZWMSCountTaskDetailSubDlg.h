#pragma once
// CRZWMSCountTaskDetailSubDlg: the "盘点明细" tab of 盘点管理. Count details by date, task,
// customer and state; 库存调整 and 取消调整 collect the eligible details of finished tasks
// first and then ask with their number. The page never changes a quantity itself.

#include "Tavo/wms/tasks/WmsTaskListSubDlg.h"

class CRZWMSCountTaskDetailSubDlg : public CWmsTaskListSubDlg
{
  public:
    static constexpr const char* kList = "wms_count_task_detail_mg";

    explicit CRZWMSCountTaskDetailSubDlg(CWnd* pParentWnd = nullptr);

    // The text columns get read-only edit cells, so that a code or name can be copied.
    void SetupEditableColumns(CControlItem* list) override;
    int OnCommandId(int code, int id) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    void AdjustStock();
    void UnadjustStock();
};
