#pragma once
// The state a purchase or sales order is enabled by: "invalid" when is_invalid is "1", else
// "verified" when is_verified is "1", else its pss_state code. Both kinds lock alike: an
// invalidated order is as closed to changes as a verified one.

#include "platform/base/CString.h"

class CRZTable;

namespace pss_state
{

[[nodiscard]] CString EffectiveState(const CString& isInvalid, const CString& isVerified,
                                     const CString& code);
[[nodiscard]] CString EffectiveState(const CRZTable& record);
// Verified or invalidated: no command changes the order.
[[nodiscard]] bool IsLocked(const CString& effective);

} // namespace pss_state
