/*
 * Fills an alarm setting from a reply and converts between the stored alarm time and the date and
 * hour a user picks. OrderAlarmTime makes the stored number and OrderAlarmDateHour takes it apart
 * again, both choosing by the mode. In mode "day" the number is an offset within the day; in other
 * modes it is a moment read in local time.
 */
#include "Tavo/tms/alarms/OrderAlarm.h"

#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <ctime>
#include <string>

void COrderAlarm::FromParamItem(const CAPPParamItem& item)
{
    for (const auto& child : item.children) {
        const auto& name = child->name;
        const auto& value = child->value;
        if (name == "id")
            id = value.c_str();
        else if (name == "company_id")
            company_id = value.c_str();
        else if (name == "department_id")
            department_id = value.c_str();
        else if (name == "order_id")
            order_id = value.c_str();
        else if (name == "order_type")
            order_type = value.c_str();
        else if (name == "type")
            type = value.c_str();
        else if (name == "mode")
            mode = value.c_str();
        else if (name == "alarm_time")
            alarm_time = std::strtoll(value.c_str(), nullptr, 10);
        else if (name == "descr")
            descr = value.c_str();
        else if (name == "is_deleted")
            is_deleted = value == "1";
    }
}

INT64 OrderAlarmTime(std::string_view mode, std::string_view date, int hour)
{
    if (hour < 0 || hour > 23)
        return -1;
    if (mode == "day")
        return static_cast<INT64>(hour) * 3600;
    // A time behind the date is cut off; a text under ten characters becomes 0 and fails the check
    // below.
    const time_t day = date.size() >= 10 ? ParseDateText(std::string(date.substr(0, 10))) : 0;
    struct tm moment = {};
    if (day <= 0 || GetLocalTm(day, &moment) == nullptr)
        return -1;
    moment.tm_hour = hour;
    moment.tm_min = 0;
    moment.tm_sec = 0;
    // -1 leaves daylight saving to be worked out for the new hour; midnight's flag can be wrong on
    // a day the clocks change.
    moment.tm_isdst = -1;
    const time_t seconds = MakeLocalTime(&moment);
    return seconds < 0 ? -1 : static_cast<INT64>(seconds);
}

bool OrderAlarmDateHour(std::string_view mode, INT64 alarmTime, std::string& date, int& hour)
{
    if (mode == "day") {
        // 28800 is hour 8 and 82800 hour 23; 86400 would be hour 24 and fails, as does 28801.
        if (alarmTime < 0 || alarmTime % 3600 != 0 || alarmTime / 3600 > 23)
            return false;
        date.clear();
        hour = static_cast<int>(alarmTime / 3600);
        return true;
    }
    struct tm moment = {};
    if (alarmTime <= 0 || GetLocalTm(static_cast<time_t>(alarmTime), &moment) == nullptr)
        return false;
    // Minutes and seconds are not handed back, only the date and the hour.
    date = FormatDate(static_cast<time_t>(alarmTime));
    hour = moment.tm_hour;
    return true;
}
