#pragma once
// CRZWMSCountTaskDlg: the form "盘点任务信息" of one stock-count task: one column of fields over
// a WMS_COUNT_TASK record, saved through the insert or update path. It never changes a task's
// state; the task list hears of a save through the "wms_count_task" event.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSCountTaskDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "WMS_COUNT_TASK";

    explicit CRZWMSCountTaskDlg(CWnd* owner);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The ten rows, the red notice beside 开始时间 and the buttons of a new or a saved task.
    void BuildForm();
    // A warehouse or customer picked sets its hidden id; an emptied choice clears it.
    void OnItemModified(int code, int id) override;

  private:
    void FollowPick(const CControlItem& combo);
};
