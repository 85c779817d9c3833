#pragma once
// The heading of the fleet's order forms: the department's letterhead title followed by the
// form's name in 【】. A department whose row carries no title is named instead, so the heading
// always says whose form it is.

#include "platform/base/CString.h"

// UTF-8, as the form's values are; formName is a UTF-8 literal such as u8"派车单".
[[nodiscard]] CString FleetFormHeading(const char8_t* formName);
