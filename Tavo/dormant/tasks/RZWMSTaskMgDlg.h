#pragma once
// CRZWMSTaskMgDlg (任务管理): the warehouse tasks of an order (or of the department), with the
// cancellation of a waiting one.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSTaskMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "wms_task_list";

    explicit CRZWMSTaskMgDlg(CWnd* pParentWnd);
    ~CRZWMSTaskMgDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    CRZTable* CreateRecordTable() override;
    void QueryTasks();

    // Set by the opener before the window exists.
    CString orderId;
    CString taskType;

  private:
    void CancelCurrentTask();
};
