#pragma once
// COrderAlarmInfoDlg: "告警设置信息", one alarm setting of a document (a row of ORDER_ALARM):
// when to remind (a moment, or an hour every day) and what to say. The opener hands the
// document's order_id, order_type and order_number, and for a stored setting its fields.

#include "Tavo/framework/forms/RZBaseDlg.h"

struct OrderAlarmForm;

class COrderAlarmInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "ORDER_ALARM";
    // The date and hour the alarm time is made from; kept beside the form, so that the save
    // carries the table's own fields only.
    static constexpr const char* kDateItem = "alarm_date_time";
    static constexpr const char* kHourItem = "alarm_time_hour";

    explicit COrderAlarmInfoDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    // Mode "day" hides the date; "time" shows it.
    void OnItemChanged(int code, int id) override;
    // 保存: the alarm content is required; the alarm time is made from the date and hour,
    // then the form is saved.
    void SaveAlarm(int code, int id);

  private:
    void BuildForm();
    // The field of the name, defined by the alarm table's column (a bare text without one), the
    // record's value in it.
    CControlItem* AlarmField(const OrderAlarmForm& alarm, const char* name, const char* kind);
    // The mode, and beside it the date and hour the alarm time is made from.
    void AddAlarmModeRow(const OrderAlarmForm& alarm, int top);
    // The alarm content over two rows, and the account that set it.
    void AddAlarmContentRows(const OrderAlarmForm& alarm, int top);
    void ShowDateForMode(const CString& mode);
};
