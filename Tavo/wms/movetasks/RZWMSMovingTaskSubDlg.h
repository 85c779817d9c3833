#pragma once
// CRZWMSMovingTaskSubDlg: the "移库任务" tab of 移库管理. Moving tasks by date, number, customer
// and state; done, undone, close, unclose, cancel picking and delete ask first and then post
// the ticked tasks (or the current one) in the state each takes. It creates no task.

#include "Tavo/wms/tasks/WmsTaskListSubDlg.h"

class CRZWMSMovingTaskSubDlg : public CWmsTaskListSubDlg
{
  public:
    static constexpr const char* kList = "wms_moving_task_mg";

    explicit CRZWMSMovingTaskSubDlg(CWnd* pParentWnd = nullptr);

    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
};
