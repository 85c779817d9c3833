// The waybill's acceptance date as a save checks it: within five years of today, with a month
// and a day; the warning names the field by its caption.
#include "Tavo/tms/waybills/WaybillAcceptDate.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

namespace
{

TEST(WaybillAcceptDate, AcceptedWithinFiveYearsOfToday)
{
    const platform::test::PinnedWallClock clock(2026, 6, 15);
    struct Case {
        const char* value;
        bool accepted;
    } cases[] = {{"2026-03-01", true},  {"2021-01-01", true},  {"2031-12-31", true}, {"2020-06-01", false},
                 {"2032-01-01", false}, {"2026-00-01", false}, {"2026-03-00", false}};
    for (const Case& c : cases) {
        CControlItem date;
        date.name = "accept_date";
        date.type = "date";
        date.value = c.value;
        EXPECT_EQ(AcceptDateInRange(date), c.accepted) << c.value;
    }
}

TEST(WaybillAcceptDate, TheWarningNamesTheFieldWithoutItsColon)
{
    CControlItem date;
    date.name = "accept_date";
    date.displayname = "受理日期:";
    EXPECT_EQ(AcceptDateWarning(date), CString("【受理日期】输入有误，请输入正确后再保存！"));
}

} // namespace
