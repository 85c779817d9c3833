#pragma once
// What the waybill pages read of the login session beyond the dialog environment: the
// company's business type, the user's fleet, business options and the new-waybill notice.
// Without a session (tests of single parts, early start-up) every value is its default.

#include "platform/base/CString.h"

namespace waybill_session
{

[[nodiscard]] CString CompanyBusinessType();
[[nodiscard]] CString FleetId();
// "s_order_with_province_city_county" on: the grid shows provinces, cities and counties.
[[nodiscard]] bool WithProvinceCityCounty();
// The operator's name as the session shows it (the employee's name).
[[nodiscard]] CString OperatorName();
// The business option "drayage_type" ("dispatch", "delivery", "pickup" or other).
[[nodiscard]] CString DrayageType();
// The option row "so_no_exp" is in use: the list offers no Excel export.
[[nodiscard]] bool NoWaybillExport();
// The new-waybill notice the main dialog raises and a list query acknowledges.
[[nodiscard]] bool HasNewWaybills();
void ClearNewWaybills();
// The session's weight and volume decimals (4 each by default).
[[nodiscard]] int WeightDecimals();
[[nodiscard]] int VolumeDecimals();

} // namespace waybill_session
