#pragma once
// CRZWMSMovingTaskDetailSubDlg: the "移库上架" tab of 移库管理. Putaway lines of moving tasks;
// 取消上架 takes the lines put away, 删除 those not yet, each collected first and asked about
// with their number.

#include "Tavo/wms/tasks/WmsTaskListSubDlg.h"

class CRZWMSMovingTaskDetailSubDlg : public CWmsTaskListSubDlg
{
  public:
    static constexpr const char* kList = "wms_moving_task_detail_mg";

    explicit CRZWMSMovingTaskDetailSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    void UnputawayDetails();
    void DeleteDetails();
};
