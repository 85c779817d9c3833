#pragma once
// CRZWMSAssignTaskDlg (分配任务): assigns a warehouse task of one order to the handheld device
// accounts the user ticks, one task per account.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSAssignTaskDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "wms_task_assign_list";

    explicit CRZWMSAssignTaskDlg(CWnd* pParentWnd);
    ~CRZWMSAssignTaskDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    CRZTable* CreateRecordTable() override;

    // Set by the opener before the window exists.
    CString orderId;
    CString taskType;

  private:
    void AssignTicked();
};
