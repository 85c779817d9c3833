#pragma once
// What the waybill editor reads of the login session, with an empty session standing in while
// none is logged in (a form borrowed by another page, or tests without a login).

#include "platform/base/CString.h"

class CSession;

// The login session, or one with every option at its default.
[[nodiscard]] CSession& WaybillSession();
// "custom" accounts are customers entering their own waybills.
[[nodiscard]] bool IsCustomerAccount();
// Text of a UTF-8 value for a control, and back.
[[nodiscard]] CString ToGbk(const CString& utf8);
[[nodiscard]] CString ToUtf8(const CString& gbk);
// Now plus days, "%04d-%02d-%02d %02d:%02d:%02d" (or the date alone).
[[nodiscard]] CString DateTimeAfterDays(int days, bool withTime = true);
