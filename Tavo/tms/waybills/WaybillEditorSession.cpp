/*
 * Gives the waybill code one access point to the session, text conversion between UTF-8 and GBK,
 * and dates counted from now.
 */
#include "Tavo/tms/waybills/WaybillEditorSession.h"

#include "Tavo/core/Session.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"

#include <cstdio>
#include <ctime>

CSession& WaybillSession()
{
    return SessionOrDefaults();
}

bool IsCustomerAccount()
{
    return WaybillSession().accountType == "custom";
}

CString ToGbk(const CString& utf8)
{
    return CString(platform::Utf8ToGbkString(utf8.str()).c_str());
}

CString ToUtf8(const CString& gbk)
{
    return CString(platform::GbkToUtf8String(gbk.str()).c_str());
}

// Adds the days as blocks of 24 hours and formats the result in local time, so the clock time can
// shift by an hour when a daylight-saving change lies between. Negative days go back.
CString DateTimeAfterDays(int days, bool withTime)
{
    // 64-bit seconds: a delta of thousands of days goes well past 2038.
    const std::time_t when = GetWallClockTime() + static_cast<std::time_t>(days) * 24 * 3600;
    std::tm local{};
    localtime_r(&when, &local);
    char text[64];
    if (withTime)
        std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    else
        std::snprintf(text, sizeof(text), "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday);
    return CString(text);
}
