#pragma once
// The state an order's commands are enabled by: "invalid" when is_invalid is "1", else
// "verified" when is_verified is "1", else the order's own state code, compared as whole texts.
// Purchase, sales and warehouse order forms share it.

#include "platform/base/CString.h"

[[nodiscard]] CString EffectiveOrderState(const CString& isInvalid, const CString& isVerified,
                                          const CString& code);
