#pragma once
// COrderAlarmListDlg: "告警信息", the service's alarms about documents that need attention. The
// tool bar runs it modally; the user ticks alarms (or takes the current one) and cancels them.

#include "Tavo/framework/forms/RZBaseDlg.h"

class COrderAlarmListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "ORDER_ERR";
    static constexpr const char* kList = "order_err_list";

    explicit COrderAlarmListDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // 取消告警 reaches the alarm cancel through the framework's form-record invalidation.
    void InvalidateFormRecord(int code, int id) override;
    // The ticked alarms not yet cancelled (or the current one when none is ticked), asked once
    // and posted together; nothing is sent when none qualifies.
    void ConfirmPostCurrent();
    // The button is always enabled; the list's state changes no command.
    void UpdateButtons() override {}
};
