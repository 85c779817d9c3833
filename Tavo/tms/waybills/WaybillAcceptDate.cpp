/*
 * Checks the waybill's acceptance date and words the warning for a date that fails.
 */
#include "Tavo/tms/waybills/WaybillAcceptDate.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "platform/system/SysTime.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

bool AcceptDateInRange(const CControlItem& dateItem)
{
    const int delta = DialogEnvironment().GetAcceptDateDelta();
    const time_t reference = GetWallClockTime() + static_cast<time_t>(delta) * 24 * 3600;
    tm local{};
    localtime_r(&reference, &local);
    int fields[6] = {};
    const bool read = dateItem.window != nullptr && ControlItemContext().ReadDateFields(dateItem, fields);
    if (!read) {
        // Without its control the stored "yyyy-mm-dd" is what the date is.
        std::sscanf(dateItem.GetValue().GetString(), "%d-%d-%d", &fields[0], &fields[1], &fields[2]);
    }
    // Only the year numbers are compared: a reference day in 2024 admits the years 2019 to 2029.
    // The fields start at 0, so a stored text that sscanf cannot read in full fails on its year,
    // month or day.
    const int yearGap = std::abs(fields[0] - (local.tm_year + 1900));
    return yearGap <= 5 && fields[1] != 0 && fields[2] != 0;
}

CString AcceptDateWarning(const CControlItem& dateItem)
{
    CString text;
    text.Format("【%s】输入有误，请输入正确后再保存！", dateItem.displayname.GetString());
    text.Remove(':');
    return text;
}
