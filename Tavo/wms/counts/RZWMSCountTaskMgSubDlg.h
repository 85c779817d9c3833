#pragma once
// CRZWMSCountTaskMgSubDlg: the "盘点任务" tab of 盘点管理. Count tasks by date, number, customer
// and state; 新建 and Enter open the task form; start, done, undone, close, unclose and delete
// ask first and then post the ticked tasks (or the current one) in the state each takes.

#include "Tavo/wms/tasks/WmsTaskListSubDlg.h"

class CRZWMSCountTaskMgSubDlg : public CWmsTaskListSubDlg
{
  public:
    static constexpr const char* kList = "wms_count_task_mg";

    explicit CRZWMSCountTaskMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnNew(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    // Mode 1 a new task; any other mode the current row's task. Modal.
    void OpenTaskDlg(int mode);
};
