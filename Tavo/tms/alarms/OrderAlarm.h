#pragma once
// COrderAlarm: one alarm setting of a document (a row of ORDER_ALARM), and the alarm time an
// alarm setting stores: a moment in seconds since 1970, or for a daily alarm the hour's offset
// into the day. Both are 64-bit, so dates past 2038 keep their moment.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <string>
#include <string_view>

class CAPPParamItem;

class COrderAlarm
{
  public:
    CString id;
    CString company_id;
    CString department_id;
    CString order_id;
    CString order_type;
    CString type;
    CString mode;
    INT64 alarm_time = 0;
    CString descr;
    bool is_deleted = false;

    // The fields of a reply item by name: is_deleted only for "1", alarm_time the number in the
    // text (0 when there is none); other names are ignored.
    void FromParamItem(const CAPPParamItem& item);
};

// Mode "time": the local date (YYYY-MM-DD) at the hour, minutes and seconds 0, as seconds
// since 1970; mode "day": the hour times 3600. -1 for an unreadable date or an hour outside 0..23.
[[nodiscard]] INT64 OrderAlarmTime(std::string_view mode, std::string_view date, int hour);

// The date (YYYY-MM-DD, mode "time" only) and hour a stored alarm time stands for; false when
// the time fits neither mode (a negative moment, or a daily offset that is no whole hour).
[[nodiscard]] bool OrderAlarmDateHour(std::string_view mode, INT64 alarmTime, std::string& date, int& hour);
